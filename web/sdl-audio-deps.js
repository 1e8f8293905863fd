// Link-time library of the browser build: SDL2's audio for emscripten calls
// two helpers of emscripten's runtime that nothing else pulls in. Naming them
// as the dependencies of this one entry (kept by DEFAULT_LIBRARY_FUNCS_TO_INCLUDE)
// keeps them in the page's JavaScript.
mergeInto(LibraryManager.library, {
  bl_sdl_audio_helpers: function() {},
  bl_sdl_audio_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
});
