// SDL's WebAudio code calls these runtime helpers from its inline JavaScript, which the
// linker cannot see; depending on them here keeps them in the build. autoResumeAudioContext
// is what starts the sound at the player's first tap (browsers hold it back until one).
mergeInto(LibraryManager.library, {
  jadekey_keep_audio_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  jadekey_keep_audio_helpers: function () {},
});
