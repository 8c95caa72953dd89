#include "backends/sdl/SdlApp.h"

#include "backends/sdl/App.h"
#include "backends/sdl/SdlAudio.h"
#include "backends/sdl/WorldView.h"
#include "engine/platform/DriverHost.h"
#include "engine/platform/Log.h"
#include "engine/platform/Signals.h"
#include "engine/scene/World.h"

namespace engine::sdl {
namespace {

// The driver's frames, drawn in the window.
class WindowHost : public DriverHost {
 public:
  explicit WindowHost(App& app) : app_(app) {}
  void Frame(double dt) override { app_.ScriptFrame(dt); }
  bool Screenshot(const std::filesystem::path& file, std::string& error) override {
    return app_.Screenshot(file, error);
  }
  Rect Screen() const override { return {0, 0, kLogicalWidth, kLogicalHeight}; }
  bool Idle() override { return app_.Idle(); }

 private:
  App& app_;
};

}  // namespace

int Run(World& world, const WindowOptions& asked, const ScriptRunner& script) {
  SignalWatch signals;
  WindowOptions options = asked;
  if (script) options.fitDisplay = false;
  int code = 0;
  {
    SdlLibraries libraries(options, static_cast<bool>(script));
    App app(world, options);
    std::string error = libraries.Error();
    if (libraries.Ok() && app.Open(error)) {
      world.GetAudio().SetBackend(OpenSdlAudio());
      if (script) {
        // Scripted runs repeat: real time follows the driver's frames.
        world.GetClocks().SetManualRealTime(true);
        WindowHost host(app);
        code = script(host);
      } else {
        app.Play();
      }
    } else {
      log::Error(error);
      code = 2;  // a start that cannot go on, like a bad option
    }
    // Whatever ended the run, the game closes (and saves) once.
    if (!world.Closed()) world.Send(AppEvent::Close);
    world.GetAudio().SetBackend(nullptr);  // before SDL stops
  }
  return code;
}

}  // namespace engine::sdl
