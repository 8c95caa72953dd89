#pragma once
// What the smithy's three lists share. A list holds one row per item of its catalogue that
// the smithing level allows, in catalogue order; rows that become available later are
// appended at the end, rows whose item is gone or out of reach are removed. The list is
// built when it starts, brought up to date each time it is shown again and followed on a
// timer while it is shown.
//
// The catalogue is a small adapter, defined in the .cpp of the list that uses it:
//   Entry                what the list keeps per row: the row, or (level needed, row)
//   Row                  the row's component (Refresh brings its lines up to date)
//   kTemplate, kRows     the list's row template and its rows, as members of the list
//   kDue                 the list's member holding when the timer next runs
//   kFollowSeconds       the timer's period
//   kFollowChecks        whether the timer also adds and removes rows (or only refreshes)
//   kStrictlyAfter       whether the timer waits until the clock has passed its time
//   ForEach(fn)          fn(key, level needed, item) for every item, in list order
//   Stays(key, entry, level)  whether a built row stays at that smithing level
//   Kept(row, key)       what a staying row does when the list is checked
//   Show(list, row, key, item)  names and fills a new row
//   Refreshed(list)      after every row was refreshed
// FromCatalogue (CraftingListSteps.h) gives most of these for a list of a whole catalogue.
// A row of such a list (smelting, forging) is a CraftingRow; its adapter adds
//   Items()              the catalogue; kDescription, kMainPanel, kNomes: its description panel
//   ShownName(row, item), Running(player), Start(player)
// The adapter's .cpp includes CraftingListSteps.h and instantiates the templates it uses.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"

template <class List, class Catalogue>
class CraftingList : public engine::Cloneable<List> {
 public:
  /// The list has been built once.
  bool start = false;

  void OnStart() override;
  void OnShow() override;
  void OnUpdate() override;
  double NextUpdateDue() const override;

 protected:
  /// Adds the rows the level allows that are not there yet (then start = true).
  void Build();
  /// Rows for the items the level allows that have none, appended in catalogue order.
  void AddRows();
  /// Removes the rows whose item is gone or above the level.
  void DropRows();
  /// Builds the row for key, last in the list, and keeps it.
  template <class Item>
  void AddRow(const std::string& key, int64_t needed, const Item& item);
  /// Brings every row's own lines up to date.
  void RefreshRows();

 private:
  List& self() { return static_cast<List&>(*this); }
  const List& self() const { return static_cast<const List&>(*this); }
};

template <class Row, class Catalogue>
class CraftingRow : public engine::Cloneable<Row> {
 public:
  /// Shows the item's description and starts its action.
  void Pick();
  /// Brings the row's mark and materials line up to date.
  void Refresh();

  void OnCreate() override;

 private:
  Row& self() { return static_cast<Row&>(*this); }
};
