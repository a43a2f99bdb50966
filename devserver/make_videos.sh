#!/usr/bin/env bash
# Generates the demo's short lesson videos (H.264/AAC, a few seconds each) into DIR with ffmpeg,
# so that no video needs to live in the repository. Usage: make_videos.sh DIR FONT
set -euo pipefail
out="$1"
font="$2"
mkdir -p "$out"
colours=(0x2E4057 0x7FB7BE 0xE98A6B 0x8CC084)
for n in 1 2 3 4; do
  file="$out/lesson-$n.mp4"
  [ -s "$file" ] && continue
  ffmpeg -loglevel error -y \
    -f lavfi -i "color=c=${colours[$((n - 1))]}:size=640x360:rate=25:duration=8" \
    -f lavfi -i "sine=frequency=$((330 + 110 * n)):sample_rate=44100:duration=8" \
    -vf "drawtext=fontfile=$font:text='Velmora lesson $n':fontcolor=white:fontsize=40:x=(w-text_w)/2:y=(h-text_h)/2-20,drawtext=fontfile=$font:text='%{pts\:hms}':fontcolor=white:fontsize=24:x=(w-text_w)/2:y=h/2+40,drawbox=x='mod(t*80,640)':y=320:w=40:h=8:color=white:t=fill" \
    -c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a aac -b:a 64k -shortest -movflags +faststart \
    "$file.tmp.mp4"
  mv "$file.tmp.mp4" "$file"
done
