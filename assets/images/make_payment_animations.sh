#!/bin/sh
# Draws the payment screens' two animations with ImageMagick: payment_processing.gif (a rupee coin
# with dots running round it) and payment_failed.gif (a card with a red cross that sways), each
# with a dark-palette twin (_dark.gif) on the dark page's ground, with light dots.
# Run from this folder: sh make_payment_animations.sh
set -eu
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

for variant in light dark; do
if [ $variant = light ]; then ground=white; dot='11,22,45'; suffix=''; else ground='#0B162D'; dot='230,234,242'; suffix='_dark'; fi
rm -f "$tmp"/*.png

# 24 frames, 60 ms each: eight dots round the coin, the brightest moving on one place a frame
# every third frame, so one turn takes about 1.4 s.
i=0
while [ $i -lt 24 ]; do
  lead=$(( (i / 3) % 8 ))
  dots=""
  d=0
  while [ $d -lt 8 ]; do
    age=$(( (lead - d + 8) % 8 ))
    alpha=$(awk -v a=$age 'BEGIN{printf "%.2f", 1 - a * 0.11}')
    cx=$(awk -v d=$d 'BEGIN{printf "%.1f", 180 + 130 * sin(d * 3.14159265 / 4)}')
    cy=$(awk -v d=$d 'BEGIN{printf "%.1f", 180 - 130 * cos(d * 3.14159265 / 4)}')
    ex=$(awk -v x=$cx 'BEGIN{printf "%.1f", x + 13}')
    dots="$dots -fill 'rgba($dot,$alpha)' -draw 'circle $cx,$cy $ex,$cy'"
    d=$((d + 1))
  done
  eval convert -size 360x360 "xc:'$ground'" \
    -fill '"#FFC933"' -stroke '"#B98F25"' -strokewidth 6 -draw '"circle 180,180 180,100"' \
    -stroke none -fill '"#8A6A16"' -font DejaVu-Sans-Bold -pointsize 88 -gravity center -annotate +0+4 '"₹"' \
    -gravity northwest -stroke none $dots "$tmp/p$(printf %02d $i).png"
  i=$((i + 1))
done
convert -delay 6 -loop 0 -dispose background "$tmp"/p*.png -layers Optimize payment_processing$suffix.gif

# 20 frames, 70 ms each: the card sways a few degrees to and fro.
i=0
while [ $i -lt 20 ]; do
  angle=$(awk -v i=$i 'BEGIN{printf "%.2f", 6 * sin(i * 2 * 3.14159265 / 20)}')
  convert -size 240x170 xc:none -fill '#E8ECF5' -stroke '#0B162D' -strokewidth 5 \
    -draw 'roundrectangle 4,4 236,166 18,18' -stroke none -fill '#0B162D' -draw 'rectangle 4,36 236,62' \
    -fill '#C9D1E3' -draw 'roundrectangle 24,104 120,122 6,6' "$tmp/card.png"
  convert "$tmp/card.png" -background none -rotate "$angle" "$tmp/card_r.png"
  convert -size 360x360 "xc:$ground" "$tmp/card_r.png" -gravity center -geometry +0-10 -composite \
    -fill '#B3261E' -stroke white -strokewidth 6 -draw 'circle 262,250 262,198' \
    -stroke white -strokewidth 12 -draw 'line 240,228 284,272' -draw 'line 284,228 240,272' \
    "$tmp/f$(printf %02d $i).png"
  i=$((i + 1))
done
convert -delay 7 -loop 0 -dispose background "$tmp"/f*.png -layers Optimize payment_failed$suffix.gif
done
