#pragma once
// The one confirmation panel of the game: every destructive action (a reset, deleting the
// save, restoring a backup, an import) asks through it before it runs.
//
//   ConfirmPanel::Ask(text, [] { /* do it */ });
//   ConfirmPanel::Ask(text, onConfirm, onCancel, confirmCaption, cancelCaption);
//
// - text says what will happen (what is kept, what is lost); pass it in the player's
//   language, e.g. UiTranslator::translator->GetMessage(LabelIndex::X).
// - The panel ("ConfirmPanel" under "Overlays", over every band) shows text with
//   "CancelButton" and "ConfirmButton". Confirm hides it, then runs onConfirm; Cancel, Esc
//   (the "Dismiss" message) hide it, then run onCancel (may be empty).
// - confirmCaption (optional) names the action on the confirm button ("Delete"); empty
//   keeps the panel's own caption; cancelCaption does the same for the cancel button (a
//   cancel that still does something must say what). Captions are back to their own at
//   the next question.
// - A question asked while another is open replaces it; the earlier one counts as
//   cancelled. Ask returns false, and runs nothing, when there is no panel in the scene.
//
// Driver: `click ConfirmButton` / `click CancelButton`; `key Escape` cancels.

#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

class ConfirmPanel : public engine::Cloneable<ConfirmPanel> {
 public:
  /// The live panel (the first one created wins).
  static engine::Ref<ConfirmPanel> instance;

  static bool Ask(const std::string& text, std::function<void()> onConfirm, std::function<void()> onCancel = {},
                  const std::string& confirmCaption = "", const std::string& cancelCaption = "");

  engine::Ref<engine::Text> message;         ///< the text saying what will happen
  engine::Ref<engine::Text> confirmCaption;  ///< the confirm button's caption
  engine::Ref<engine::Text> cancelCaption;   ///< the cancel button's caption
  engine::ObjectRef confirmButton;
  engine::ObjectRef cancelButton;

  /// Shows the question (see Ask).
  void Open(const std::string& text, std::function<void()> onConfirm, std::function<void()> onCancel,
            const std::string& caption, const std::string& cancelText = "");
  void Confirm();
  void Cancel();
  bool IsOpen() const { return Object().Shown(); }

  void OnCreate() override;
  void OnDestroy() override;
  void RemapRefs(const engine::CloneMap& map) override;

 private:
  struct Pending {
    std::function<void()> onConfirm, onCancel;
    std::string ownCaption, ownCancelCaption;
    bool hasOwnCaption = false, hasOwnCancelCaption = false;
    Pending() = default;
    Pending(const Pending&) {}  // a copied panel asks nothing yet
    Pending& operator=(const Pending&) { return *this; }
  };
  void Close();
  Pending pending_;
};
