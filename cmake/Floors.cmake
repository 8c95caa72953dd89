# The floors of the code, from the bottom up, and the check that keeps includes pointing
# down. Read by the top CMakeLists.txt (one library a floor) and by CheckFloors.cmake (the
# check every build runs; `cmake -P cmake/CheckFloors.cmake` runs it alone).
#
# Under game/, a floor is "name:room,room": its rooms are folders of game/. A file may
# include the engine, its own room and the rooms of the floors below; not a floor above,
# and not another room of its own floor (rooms side by side do not know each other).
set(FORJARIA_GAME_FLOORS
    "sound:sound"          # the game's sounds by name and the sound settings of the device
    "rules:rules"          # the catalogue and the rules' formulas, read from the data files
    "state:state"          # the player's record and its stored texts
    "production:production"  # the rules that read and change the record: production, time away
    "l10n:l10n"            # translators, label tables, the language in use
    "services:services"    # leaderboards, ads, the games service, files kept aside
    "views:views"          # the view kit and the widgets and panels that show the record
    "session:session"      # the running game: the current action, saving, resuming
    "activities:mining,crafting,map,dungeon"  # what the player does
    "scenes:scenes")       # the scene builders: every screen put together

# Includes that still point up, as "file|included". Each is a debt: remove it with the
# include it names; never add one. None is left.
set(FORJARIA_FLOOR_DEBTS)
