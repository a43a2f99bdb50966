#!/usr/bin/env python3
# Draws the activity history's thumbnails (assets/images/thumb_<kind>.png, 160 × 120, twice their
# display size) in the palette's colours with ImageMagick: run it from assets/images.
import subprocess
W,H=160,120
NAVY="#263A61"; MU="#D4A72C"; RED="#9E2A2B"; OB="#F5F0E6"; INK="#20252B"
def pic(name, bg, mvg):
    subprocess.check_call(['convert','-size',f'{W}x{H}',bg,'-draw',' '.join(mvg.split()),'-strip',name+'.png'])
# video: a screen with a play triangle
pic('thumb_video','gradient:#3A6E9C-#263A61',f"""
fill {OB}33 stroke none roundrectangle 30,24 130,96 10,10
fill {OB} polygon 70,44 70,76 96,60
""")
# notes: a page with lines
pic('thumb_notes',f'xc:{OB}',f"""
fill #FFFFFF stroke {INK}33 stroke-width 2 roundrectangle 50,16 110,104 6,6
stroke {INK}66 stroke-width 3 line 60,36 100,36 line 60,50 100,50 line 60,64 92,64 line 60,78 98,78
""")
# questions: a speech bubble with a question mark
pic('thumb_questions',f'xc:{MU}',f"""
fill {OB} stroke none roundrectangle 36,22 124,82 14,14 polygon 56,80 52,100 74,82
fill none stroke {INK} stroke-width 6 stroke-linecap round arc 66,34 94,62 180,360 path 'M94,48 Q94,56 80,60 L80,64'
fill {INK} stroke none circle 80,74 80,78
""")
# flash cards: two stacked cards
pic('thumb_flashcards',f'xc:{RED}',f"""
fill {OB}88 stroke none roundrectangle 46,20 122,86 8,8
fill {OB} roundrectangle 38,32 114,98 8,8
fill {INK}88 roundrectangle 52,56 100,62 3,3
""")
