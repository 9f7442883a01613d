// The game's synthesized clips on WebAudio. The context is made at once (it starts
// suspended) and resumed by the first touch or key, as browsers require.
mergeInto(LibraryManager.library, {
  $FryAudio: {
    context: null,
    clips: {},
    voices: {},
    hidden: false,

    unlock: function () {
      const a = FryAudio.context;
      if (a && a.state !== 'running' && !FryAudio.hidden) a.resume();
    },
  },

  fry_audio_open__deps: ['$FryAudio'],
  fry_audio_open: function () {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    try {
      FryAudio.context = new Context();
    } catch (e) {
      return 0;
    }
    return FryAudio.context.sampleRate;
  },

  fry_audio_running__deps: ['$FryAudio'],
  fry_audio_running: function () {
    return FryAudio.context && FryAudio.context.state === 'running' ? 1 : 0;
  },

  fry_audio_clip__deps: ['$FryAudio'],
  fry_audio_clip: function (name, samples, count, rate) {
    const a = FryAudio.context;
    const buffer = a.createBuffer(1, Math.max(1, count), rate);
    const data = buffer.getChannelData(0);
    const base = samples >> 1;
    for (let i = 0; i < count; i++) data[i] = HEAP16[base + i] / 32768;
    FryAudio.clips[UTF8ToString(name)] = buffer;
  },

  fry_audio_play__deps: ['$FryAudio'],
  fry_audio_play: function (source, name, loop, volume, offset) {
    const a = FryAudio.context;
    const buffer = FryAudio.clips[UTF8ToString(name)];
    const old = FryAudio.voices[source];
    if (old) {
      try {
        old.node.stop();
      } catch (e) {}
      delete FryAudio.voices[source];
    }
    if (!a || !buffer) return;
    const node = a.createBufferSource();
    node.buffer = buffer;
    node.loop = !!loop;
    const gain = a.createGain();
    gain.gain.value = volume;
    node.connect(gain).connect(a.destination);
    node.start(0, loop ? offset % buffer.duration : Math.min(offset, buffer.duration));
    FryAudio.voices[source] = {node: node, gain: gain};
  },

  fry_audio_stop__deps: ['$FryAudio'],
  fry_audio_stop: function (source) {
    const v = FryAudio.voices[source];
    if (v) {
      try {
        v.node.stop();
      } catch (e) {}
      delete FryAudio.voices[source];
    }
  },

  fry_audio_volume__deps: ['$FryAudio'],
  fry_audio_volume: function (source, volume) {
    const v = FryAudio.voices[source];
    if (v) v.gain.gain.value = volume;
  },

  fry_audio_mute__deps: ['$FryAudio'],
  fry_audio_mute: function (muted) {
    FryAudio.hidden = !!muted;
    const a = FryAudio.context;
    if (!a) return;
    if (muted) a.suspend();
    else if (navigator.userActivation ? navigator.userActivation.hasBeenActive : true) a.resume();
  },
});
