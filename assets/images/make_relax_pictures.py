#!/usr/bin/env python3
# Draws the relax cards' pictures (assets/images/relax_<slug>.png, 360 × 236, twice their display
# size) in the palette's colours with ImageMagick: run it from assets/images.
import subprocess
W,H=360,236
BLUE="#24527A"; NAVY="#263A61"; MU="#D4A72C"; RED="#9E2A2B"; OB="#F5F0E6"; INK="#20252B"
def pic(name, bg, mvg):
    subprocess.check_call(['convert','-size',f'{W}x{H}',bg,'-draw',' '.join(mvg.split()),'-strip',name+'.png'])
# 1 mindful meditation: rings around a calm centre
pic('relax_mindful_meditation','gradient:#3A6E9C-#263A61',f"""
fill none stroke #F5F0E655 stroke-width 3 circle 180,118 180,22
stroke #F5F0E699 circle 180,118 180,48
stroke none fill #F5F0E6 circle 180,118 180,76
fill #D4A72C circle 180,118 180,100
""")
# 2 bust the bug: a grid of circles, a few dark with bugs (body + head + legs)
m=[]
for r in range(3):
    for c in range(6):
        x=40+c*56; y=46+r*72
        dark=(r*6+c) in (1,4,8,9,14,16)
        if dark:
            m.append(f"fill {INK} stroke none circle {x},{y} {x+24},{y}")
            m.append(f"fill {OB} ellipse {x},{y+3} 7,10 0,360 circle {x},{y-10} {x+4},{y-10}")
            m.append(f"stroke {OB} stroke-width 2 line {x-13},{y-2} {x-6},{y} line {x+6},{y} {x+13},{y-2} line {x-13},{y+9} {x-6},{y+6} line {x+6},{y+6} {x+13},{y+9} stroke none")
        else:
            m.append(f"fill {INK}22 stroke none circle {x},{y} {x+24},{y}")
pic('relax_bust_the_bug',f'xc:{MU}','\n'.join(m))
# 3 box breathing: a rounded square outline with a travelled part and the dot
pic('relax_box_breathing','gradient:#F5F0E6-#E6DCC8',f"""
fill none stroke {INK}22 stroke-width 8 roundrectangle 110,48 250,188 22,22
fill none stroke {NAVY} stroke-linecap round line 132,48 228,48 ellipse 228,70 22,22 270,360 line 250,70 250,130
stroke none fill {NAVY} circle 250,130 250,144
""")
# 4 grounding: five, four, three, two, one dots
m=[]
for i,n in enumerate([5,4,3,2,1]):
    y=38+i*40
    for k in range(n):
        x=180+(k-(n-1)/2)*34
        m.append(f"fill {OB} circle {x},{y} {x+11},{y}")
pic('relax_grounding','gradient:#2F6190-#24527A','\n'.join(m))
# 5 worry dump: a note rising and fading
pic('relax_worry_dump','gradient:#F5F0E6-#EADFCB',f"""
fill {RED}22 roundrectangle 120,110 240,200 14,14
fill {RED}55 roundrectangle 130,70 250,160 14,14
fill {RED} roundrectangle 140,30 260,120 14,14
stroke {OB} stroke-width 5 stroke-linecap round line 160,60 238,60 line 160,80 224,80 line 160,100 206,100
""")
# 6 three good things: three stars
def star(cx,cy,r):
    import math
    pts=[]
    for k in range(10):
        a=-math.pi/2+k*math.pi/5; rr=r if k%2==0 else r*0.45
        pts.append(f"{cx+rr*math.cos(a):.1f},{cy+rr*math.sin(a):.1f}")
    return "polygon "+" ".join(pts)
pic('relax_three_good_things','gradient:#E0B84A-#D4A72C',f"""
fill {OB} {star(100,130,36)}
fill {OB} {star(180,96,48)}
fill {OB} {star(260,130,36)}
""")
# 7 own your strengths: a pennant on a mountain top
pic('relax_confidence_boost','gradient:#B23A3B-#9E2A2B',f"""
fill {OB}55 polygon 40,200 150,80 260,200
fill {OB} polygon 120,200 220,64 320,200
stroke {INK} stroke-width 4 line 220,64 220,26 stroke none
fill {MU} polygon 222,26 258,36 222,46
""")
