// SDL's browser audio calls two of emscripten's JavaScript helpers by name from its inline
// JavaScript (autoResumeAudioContext when it makes its own context, dynCall for every
// buffer it fills). Emscripten's own SDL port pulls them into the page; an SDL built from
// source does not, and the first call would throw out of the frame loop and stop it. This
// library entry brings them in (the link asks for it by name).
mergeInto(LibraryManager.library, {
  forjaria_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  forjaria_sdl_helpers: function () {},
});
