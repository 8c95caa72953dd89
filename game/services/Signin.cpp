/*
 * OnCreate readies the service, wires the button and makes the first attempt. An attempt's
 * callback only logs and updates the failure note; OnUpdate acts on success by watching
 * IsAuthenticated, so the scene changes in one place however the sign-in came about.
 */
#include "game/services/Signin.h"

#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "game/services/GamesService.h"
#include "game/state/PlayerStats.h"

void Signin::OnCreate() {
  signedIn = false;
  GamesService& service = GamesService::Platform();
  service.Initialize(GamesService::DefaultConfiguration());
  service.SetDebugLog(true);
  service.Activate();
  if (auto* button = Object().GetComponent<engine::Button>()) button->OnRelease([this] { ActiveSignin(); });
  if (engine::SceneObject* holder = corvaneHolder.Get()) holder->SetShown(false);
  SignInCall();
}

void Signin::RemapRefs(const engine::CloneMap& map) {
  corvaneHolder.Remap(map);
  failedNote.Remap(map);
}

void Signin::ActiveSignin() { SignInCall(); }

void Signin::SignInCall() {
  // The service may answer after this object is gone, so the callback holds a reference it can
  // test instead of this.
  engine::Ref<Signin> self(this);
  GamesService::Platform().Authenticate([self](bool success) {
    engine::log::Debug(success ? "sign-in: signed in" : "sign-in: failed");
    // Success is picked up by the next frame's check; a failure is said on the screen.
    if (Signin* s = self.Get()) s->ShowFailure(!success);
  });
}

void Signin::ShowFailure(bool failed) {
  if (engine::SceneObject* note = failedNote.Get()) note->SetShown(failed);
}

void Signin::OnUpdate() {
  // signedIn lets the steps below run once; after that each update returns here.
  if (signedIn || !GamesService::Platform().IsAuthenticated()) return;
  signedIn = true;
  if (engine::SceneObject* holder = corvaneHolder.Get()) holder->SetShown(true);
  if (PlayerStats* stats = PlayerStats::stats.Get()) stats->corvane = true;
  Object().SetShown(false);
}
