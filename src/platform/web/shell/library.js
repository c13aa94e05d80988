// Functions the compiled code calls in the page.
mergeInto(LibraryManager.library, {
  // SDL's own JavaScript uses these two; emscripten pulls them in only for its SDL port, so the
  // first function the game always links brings them along.
  moocafe_sync_data_folder__deps: ['$autoResumeAudioContext', '$dynCall'],
  moocafe_sync_data_folder: function () {
    if (Module.moocafeSync) Module.moocafeSync();
  },
});
