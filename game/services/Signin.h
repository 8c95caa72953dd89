#pragma once
// The sign-in button of the games service. It signs the player in when the scene is made
// and again on each press; once the service reports the player signed in, the panel of
// games-service buttons shows, saving starts reporting scores, and the button goes away.

#include "engine/scene/SceneObject.h"

class Signin : public engine::Cloneable<Signin> {
 public:
  engine::ObjectRef corvaneHolder;  ///< the games-service buttons, hidden until sign-in
  bool signedIn = false;
  /// A note shown while the last attempt has failed (may be empty).
  engine::ObjectRef failedNote;

  /// The button: asks for sign-in again.
  void ActiveSignin();
  /// Asks the games service to sign the player in.
  void SignInCall();

  void OnCreate() override;
  void OnUpdate() override;
  double NextUpdateDue() const override { return kNotDue; }  // signing in is the player's doing
  void RemapRefs(const engine::CloneMap& map) override;

 private:
  void ShowFailure(bool failed);
};
