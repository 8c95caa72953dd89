/*
 * Runs one yes-or-no question at a time on a shared panel. Ask passes the question to the live
 * panel, Open stores both callbacks and puts in the captions, and Confirm or Cancel ends it by
 * running at most one of the callbacks. Whether a question is open is read from the panel object's
 * own visibility, so showing and hiding it is also the change of state.
 */
#include "game/views/ConfirmPanel.h"

#include <utility>

#include "engine/ui/Button.h"
#include "game/rules/Messages.h"

engine::Ref<ConfirmPanel> ConfirmPanel::instance;

bool ConfirmPanel::Ask(const std::string& text, std::function<void()> onConfirm, std::function<void()> onCancel,
                       const std::string& confirmCaption, const std::string& cancelCaption) {
  ConfirmPanel* panel = instance.Get();
  if (!panel) return false;
  panel->Open(text, std::move(onConfirm), std::move(onCancel), confirmCaption, cancelCaption);
  return true;
}

void ConfirmPanel::OnCreate() {
  if (!instance) instance = this;
  if (engine::SceneObject* b = confirmButton.Get())
    if (auto* button = b->GetComponent<engine::Button>()) button->OnRelease([this] { Confirm(); });
  if (engine::SceneObject* b = cancelButton.Get())
    if (auto* button = b->GetComponent<engine::Button>()) button->OnRelease([this] { Cancel(); });
  // The message can arrive while no question is open; Cancel then returns at its first check.
  engine::Listen(*this, msg::Dismiss, [this] { Cancel(); });
}

void ConfirmPanel::OnDestroy() {
  if (instance.Get() == this) instance = {};
}

void ConfirmPanel::Open(const std::string& text, std::function<void()> onConfirm, std::function<void()> onCancel,
                        const std::string& caption, const std::string& cancelText) {
  // An open question is replaced: it counts as cancelled.
  if (IsOpen()) Cancel();
  pending_.onConfirm = std::move(onConfirm);
  pending_.onCancel = std::move(onCancel);
  if (engine::Text* m = message.Get()) m->text = text;
  if (engine::Text* c = confirmCaption.Get(); c && !caption.empty()) {
    // The panel's text is saved before it is overwritten, and the flag tells Close that there is
    // something to put back.
    pending_.ownCaption = c->text;
    pending_.hasOwnCaption = true;
    c->text = caption;
  }
  if (engine::Text* c = cancelCaption.Get(); c && !cancelText.empty()) {
    pending_.ownCancelCaption = c->text;
    pending_.hasOwnCancelCaption = true;
    c->text = cancelText;
  }
  Object().MoveToLast();  // over the other overlays
  Object().SetShown(true);
}

void ConfirmPanel::Close() {
  Object().SetShown(false);
  if (pending_.hasOwnCaption)
    if (engine::Text* c = confirmCaption.Get()) c->text = pending_.ownCaption;
  pending_.hasOwnCaption = false;
  if (pending_.hasOwnCancelCaption)
    if (engine::Text* c = cancelCaption.Get()) c->text = pending_.ownCancelCaption;
  pending_.hasOwnCancelCaption = false;
}

void ConfirmPanel::Confirm() {
  if (!IsOpen()) return;
  // The callback is moved to a local because it may ask a new question, which refills pending_
  // while it is still running.
  auto run = std::move(pending_.onConfirm);
  pending_.onConfirm = nullptr;
  pending_.onCancel = nullptr;
  // Closing comes before the callback; the other way round, a question asked by the callback would
  // be hidden at once.
  Close();
  if (run) run();
}

void ConfirmPanel::Cancel() {
  if (!IsOpen()) return;
  // Same order as in Confirm, for the same reasons; here the confirm callback is dropped without
  // being run.
  auto run = std::move(pending_.onCancel);
  pending_.onConfirm = nullptr;
  pending_.onCancel = nullptr;
  Close();
  if (run) run();
}

void ConfirmPanel::RemapRefs(const engine::CloneMap& map) {
  message.Remap(map);
  confirmCaption.Remap(map);
  cancelCaption.Remap(map);
  confirmButton.Remap(map);
  cancelButton.Remap(map);
}
