#!/usr/bin/env bash
# Makes every music loop and sound effect of the game from scratch with sox.
# Run from anywhere: scripts/make-sounds.sh  (writes assets/audio/bgm and assets/audio/se)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
bgm="$root/assets/audio/bgm"
se="$root/assets/audio/se"
mkdir -p "$bgm" "$se"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

rate=44100
n=0

# Semitones from A4 for a note name such as C5, F#4 or Bb3.
semi() {
  local name="$1" letter acc oct idx
  letter="${name:0:1}"
  if [[ "${name:1:1}" == "#" || "${name:1:1}" == "b" ]]; then
    acc="${name:1:1}"
    oct="${name:2}"
  else
    acc=""
    oct="${name:1}"
  fi
  case "$letter" in
    C) idx=0 ;; D) idx=2 ;; E) idx=4 ;; F) idx=5 ;; G) idx=7 ;; A) idx=9 ;; B) idx=11 ;;
    *) echo "bad note $name" >&2; exit 1 ;;
  esac
  [[ "$acc" == "#" ]] && idx=$((idx + 1))
  [[ "$acc" == "b" ]] && idx=$((idx - 1))
  echo $(((oct - 4) * 12 + idx - 9))
}

# A note (or a rest "r") of DUR seconds with a soft attack and a tail that dies within the note.
# Sounds: pluck (melody), sine (bass, bells), tri (pads).
note() {
  local out="$1" wave="$2" name="$3" dur="$4" vol="$5"
  if [[ "$name" == "r" ]]; then
    sox -n -r $rate -c 1 "$out" trim 0 "$dur"
    return
  fi
  local s
  s="$(semi "$name")"
  case "$wave" in
    pluck) sox -n -r $rate -c 1 "$out" synth "$dur" pluck "%$s" fade l 0.005 "$dur" "$dur" vol "$vol" ;;
    sine) sox -n -r $rate -c 1 "$out" synth "$dur" sine "%$s" fade h 0.02 "$dur" "$(echo "$dur * 0.6" | bc -l)" vol "$vol" ;;
    tri) sox -n -r $rate -c 1 "$out" synth "$dur" triangle "%$s" fade h 0.08 "$dur" "$(echo "$dur * 0.5" | bc -l)" vol "$vol" ;;
    bell) sox -n -r $rate -c 1 "$out" synth "$dur" sine "%$s" sine "%$((s + 12))" remix 1,2 fade l 0.003 "$dur" "$dur" vol "$vol" ;;
  esac
}

# voice OUT WAVE BEAT VOL "C5/1 E5/0.5 r/1 ..."  (each note: name/beats)
voice() {
  local out="$1" wave="$2" beat="$3" vol="$4" notes="$5" parts=() tok name beats dur f
  for tok in $notes; do
    name="${tok%/*}"
    beats="${tok#*/}"
    dur="$(echo "$beat * $beats" | bc -l)"
    n=$((n + 1))
    f="$tmp/n$n.wav"
    note "$f" "$wave" "$name" "$dur" "$vol"
    parts+=("$f")
  done
  sox "${parts[@]}" "$out"
}

# mix OUT.ogg IN... : layers voices, normalises gently and writes Vorbis.
mix() {
  local out="$1"
  shift
  if [[ $# -gt 1 ]]; then
    sox -m "$@" "$tmp/mix.wav"
  else
    cp "$1" "$tmp/mix.wav"
  fi
  # the plucked voice is bright; take the edge off for a gentle loop
  sox "$tmp/mix.wav" -C 3 "$out" lowpass 6000 norm -3
}

# ---------------------------------------------------------------- music

# Title: a slow, friendly tune in F major, 8 bars of 4 beats.
b=0.42
voice "$tmp/t1.wav" pluck $b 0.8 "C5/1 F5/1 A5/1 G5/1 F5/2 C5/2 D5/1 F5/1 E5/1 D5/1 C5/4
  A4/1 C5/1 F5/1 E5/1 D5/2 Bb4/2 A4/1 C5/1 G4/1 E5/1 F5/4"
voice "$tmp/t2.wav" sine $b 0.5 "F3/2 C3/2 F3/2 A3/2 Bb2/2 D3/2 C3/2 C3/2
  F3/2 A3/2 Bb2/2 G3/2 C3/2 E3/2 F3/4"
voice "$tmp/t3.wav" tri $b 0.18 "A4/4 A4/4 F4/4 E4/4 C5/4 Bb4/4 G4/4 A4/4"
mix "$bgm/title.ogg" "$tmp/t1.wav" "$tmp/t2.wav" "$tmp/t3.wav"

# Café: a light walking tune in C major, 12 bars of 4 beats.
b=0.33
voice "$tmp/c1.wav" pluck $b 0.8 "E5/1 G5/1 C6/1 G5/1 A5/2 G5/2 F5/1 E5/1 D5/1 E5/1 C5/4
  E5/1 G5/1 C6/1 D6/1 E6/2 C6/2 B5/1 A5/1 G5/1 B5/1 C6/4
  A5/1 F5/1 A5/1 C6/1 G5/2 E5/2 F5/1 D5/1 B4/1 D5/1 C5/4"
voice "$tmp/c2.wav" sine $b 0.5 "C3/1 G3/1 C3/1 G3/1 F3/1 C4/1 C3/1 G3/1 G2/1 D3/1 G2/1 B2/1 C3/2 G2/2
  C3/1 G3/1 C3/1 G3/1 A2/1 E3/1 A2/1 E3/1 D3/1 A3/1 G2/1 D3/1 C3/2 G2/2
  F2/1 C3/1 F2/1 C3/1 C3/1 G3/1 E3/1 G3/1 G2/1 D3/1 G2/1 B2/1 C3/4"
voice "$tmp/c3.wav" bell $b 0.12 "r/3 C6/1 r/3 E6/1 r/3 D6/1 r/3 C6/1 r/3 E6/1 r/3 G6/1 r/3 F6/1 r/3 C6/1
  r/3 A5/1 r/3 G5/1 r/3 F6/1 r/3 C6/1"
mix "$bgm/cafe.ogg" "$tmp/c1.wav" "$tmp/c2.wav" "$tmp/c3.wav"

# Clear: a bright, happy tune in G major, 8 bars of 4 beats.
b=0.36
voice "$tmp/k1.wav" pluck $b 0.85 "G5/1 B5/1 D6/1 B5/1 C6/2 A5/2 B5/1 G5/1 A5/1 F#5/1 G5/4
  D5/1 G5/1 B5/1 D6/1 E6/2 C6/2 D6/1 B5/1 A5/1 C6/1 B5/2 G5/2"
voice "$tmp/k2.wav" sine $b 0.5 "G2/2 D3/2 C3/2 A2/2 G2/2 D3/2 G2/2 D3/2
  G2/2 B2/2 C3/2 E3/2 D3/2 D3/2 G2/4"
voice "$tmp/k3.wav" tri $b 0.16 "B4/4 C5/4 D5/4 B4/4 B4/4 C5/4 A4/4 B4/4"
mix "$bgm/clear.ogg" "$tmp/k1.wav" "$tmp/k2.wav" "$tmp/k3.wav"

# ---------------------------------------------------------------- effects

fx() { sox -n -r $rate -c 1 "$@"; }
ogg() { sox "$1" -C 3 "$2" norm -2; }

# tap: a soft, short wooden blip
fx "$tmp/tap.wav" synth 0.07 sine 1200:700 fade l 0.002 0.07 0.06
ogg "$tmp/tap.wav" "$se/tap.ogg"

# button: a rounder click
fx "$tmp/button.wav" synth 0.09 triangle 880 sine 1320 remix 1,2 fade l 0.002 0.09 0.08
ogg "$tmp/button.wav" "$se/button.ogg"

# cancel: two falling notes
voice "$tmp/cancel.wav" sine 0.09 0.8 "E5/1 A4/1.5"
ogg "$tmp/cancel.wav" "$se/cancel.ogg"

# locked: two dull knocks, for a tap that something locked refuses
fx "$tmp/kn.wav" synth 0.06 sine 240:150 fade l 0.001 0.06 0.05
fx "$tmp/kg.wav" synth 0.05 sine 100 vol 0
sox "$tmp/kn.wav" "$tmp/kg.wav" "$tmp/kn.wav" "$tmp/locked.wav"
ogg "$tmp/locked.wav" "$se/locked.ogg"

# move: a quiet whoosh of filtered noise
fx "$tmp/move.wav" synth 0.32 pinknoise fade q 0.1 0.32 0.2 lowpass 1400 highpass 200 vol 0.6
ogg "$tmp/move.wav" "$se/move.ogg"

# item_get: a quick rising arpeggio with a bell top
voice "$tmp/ig1.wav" bell 0.07 0.7 "C6/1 E6/1 G6/1 C7/4"
ogg "$tmp/ig1.wav" "$se/item_get.ogg"

# clear (puzzle solved): a short fanfare ending on a chord
voice "$tmp/cl1.wav" pluck 0.1 0.8 "G5/1 C6/1 E6/1 G6/6"
voice "$tmp/cl2.wav" sine 0.1 0.5 "r/3 C5/6"
voice "$tmp/cl3.wav" sine 0.1 0.4 "r/3 E5/6"
sox -m "$tmp/cl1.wav" "$tmp/cl2.wav" "$tmp/cl3.wav" "$tmp/cl.wav"
ogg "$tmp/cl.wav" "$se/clear.ogg"

# unlock: two metal clicks and a small chime
fx "$tmp/u1.wav" synth 0.03 square 2400 fade l 0 0.03 0.03 vol 0.4
fx "$tmp/u2.wav" trim 0 0.06
fx "$tmp/u3.wav" synth 0.04 square 1800 fade l 0 0.04 0.04 vol 0.5
voice "$tmp/u4.wav" bell 0.08 0.6 "r/0.5 A6/3"
sox "$tmp/u1.wav" "$tmp/u2.wav" "$tmp/u3.wav" "$tmp/u4.wav" "$tmp/unlock.wav"
ogg "$tmp/unlock.wav" "$se/unlock.ogg"

# door: a creak rising and a low thump
fx "$tmp/d1.wav" synth 0.7 sawtooth 95:160 tremolo 28 80 lowpass 900 fade q 0.05 0.7 0.2 vol 0.5
fx "$tmp/d2.wav" synth 0.25 brownnoise synth 0.25 sine mix 60 lowpass 300 fade l 0 0.25 0.22
sox "$tmp/d1.wav" "$tmp/d2.wav" "$tmp/door.wav"
ogg "$tmp/door.wav" "$se/door.ogg"

# bottle_break: a crack of bright noise with scattered glass tinkles
fx "$tmp/bb0.wav" synth 0.35 whitenoise vol 0.5 highpass 2500 fade l 0 0.35 0.33
parts=()
for f in 3100 4200 3700 5100 2900 4600; do
  n=$((n + 1))
  fx "$tmp/g$n.wav" synth 0.05 sine $f fade l 0 0.05 0.05 vol 0.5
  fx "$tmp/gr$n.wav" trim 0 0.03
  parts+=("$tmp/g$n.wav" "$tmp/gr$n.wav")
done
sox "$tmp/bb0.wav" "${parts[@]}" "$tmp/bb1.wav"
fx "$tmp/bb2.wav" synth 0.05 brownnoise lowpass 600 fade l 0 0.05 0.05
sox "$tmp/bb2.wav" "$tmp/bb1.wav" "$tmp/bottle_break.wav"
ogg "$tmp/bottle_break.wav" "$se/bottle_break.ogg"

# cat: a little "meow": one voice that bends up, then falls, through a soft vowel band
fx "$tmp/m1.wav" synth 0.55 triangle 620 vol 0.5 bend 0,650,0.15 0.05,-950,0.3 \
  lowpass 3500 highpass 300 tremolo 7 20 silence 1 0.002 0.5%
sox "$tmp/m1.wav" "$tmp/m2.wav" fade h 0.03 0 0.2
ogg "$tmp/m2.wav" "$se/cat.ogg"

# phone: a friendly two-tone jingle
voice "$tmp/phone.wav" bell 0.08 0.7 "E6/1 B6/1 E6/1 B6/1 r/1 G#6/3"
ogg "$tmp/phone.wav" "$se/phone.ogg"

# cow1..cow4: short moos at four pitches and shapes, one per pop-up of the phone clip
cow() {
  local out="$1" from="$2" cents="$3" dur="$4"
  fx "$tmp/cow.wav" synth "$dur" sawtooth "$from" synth "$dur" sine amod 5 30 \
    vol 0.4 bend 0.05,"$cents",0.2 lowpass 900 silence 1 0.002 0.5%
  sox "$tmp/cow.wav" "$tmp/cow2.wav" fade h 0.06 0 0.15
  ogg "$tmp/cow2.wav" "$out"
}
cow "$se/cow1.ogg" 150 -300 0.45
cow "$se/cow2.ogg" 210 -400 0.35
cow "$se/cow3.ogg" 120 300 0.50
cow "$se/cow4.ogg" 260 -600 0.30

echo "sounds written to $bgm and $se"
