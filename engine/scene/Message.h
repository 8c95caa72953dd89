#pragma once
// A message declared once: the name it travels by (scripts send it by that name) and the
// type of what it carries. Listening and broadcasting through the declaration means a
// misspelt name does not build and every sender and listener agree on the payload.

#include <any>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Payload void: the message carries nothing.
template <class Payload = void>
struct Message {
  std::string_view name;
};

/// Answers message on component. For a message that carries nothing, handler(); else
/// handler(const Payload*), given nullptr when the message came without a Payload (a
/// script's `send` carries a text or nothing).
template <class Payload, class Handler>
void Listen(Component& component, const Message<Payload>& message, Handler handler) {
  if constexpr (std::is_void_v<Payload>) {
    component.Listen(std::string(message.name), [h = std::move(handler)](const std::any&) { h(); });
  } else {
    component.Listen(std::string(message.name),
                     [h = std::move(handler)](const std::any& arg) { h(std::any_cast<Payload>(&arg)); });
  }
}

/// Sends message down from object (SceneObject::Broadcast); returns how many answered.
inline int Broadcast(SceneObject& object, const Message<>& message) { return object.Broadcast(message.name); }
template <class Payload>
int Broadcast(SceneObject& object, const Message<Payload>& message, const std::type_identity_t<Payload>& payload) {
  return object.Broadcast(message.name, std::any(payload));
}

/// Sends message up from object (SceneObject::SendUpwards); returns how many answered.
inline int SendUpwards(SceneObject& object, const Message<>& message) { return object.SendUpwards(message.name); }
template <class Payload>
int SendUpwards(SceneObject& object, const Message<Payload>& message, const std::type_identity_t<Payload>& payload) {
  return object.SendUpwards(message.name, std::any(payload));
}

}  // namespace engine
