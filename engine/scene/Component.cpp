#include "engine/scene/Component.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

World& Component::GetWorld() const { return *owner_->GetWorld(); }

void Component::StartRoutine(Routine routine) {
  if (rt_.destroyed || routine.Done()) return;
  rt_.routines.push_back(std::move(routine));
  // A component the frame loop does not visit (a label) is added to its list; one waiting
  // for its due time is woken, since its routines run with its frames.
  if (!owner_ || !owner_->GetWorld()) return;
  if (rt_.parked)
    owner_->GetWorld()->Wake(*this);
  else if (!rt_.listed)
    owner_->GetWorld()->TreeChanged();
}

void Component::WakeUpdate() {
  if (rt_.parked && owner_ && owner_->GetWorld()) owner_->GetWorld()->Wake(*this);
}

void Component::Listen(std::string message, MessageHandler handler) {
  rt_.listeners.emplace_back(std::move(message), std::move(handler));
  if (owner_) owner_->CountListeners(1);  // unowned, it is counted when attached
}

bool Component::Receive(std::string_view message, const std::any& arg) {
  if (rt_.destroyed) return false;
  bool answered = false;
  // Index loop: a handler may register further listeners.
  for (size_t i = 0; i < rt_.listeners.size(); ++i) {
    if (rt_.listeners[i].first != message) continue;
    auto handler = rt_.listeners[i].second;
    handler(arg);
    answered = true;
  }
  return answered;
}

}  // namespace engine
