"""Building blocks of the canvas templates: rectangles, images, texts, buttons and popups, as the engine's
object nodes. Canvas units: 1080 x 1920 at the reference size; y up from the parent's anchor."""

FONT = "Fonts/CherryBomb-Regular"
INK = "#27305A"
CREAM_INK = "#5A3A1E"
DIM = "#141838BD"  # 74 %


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), anchor_max=None, pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def stretch():
    return rect((0, 0), (0, 0), (0, 0), (1, 1))


def node(name, transform, components=(), children=(), id=None, active=True):
    n = {"name": name, "transform": transform, "components": list(components)}
    if children:
        n["children"] = list(children)
    if id:
        n["id"] = id
    if not active:
        n["active"] = False
    return n


def image(sprite, sliced=False, color=None, raycast=False, aspect=True):
    c = {"type": "Image", "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if sliced:
        c["imageType"] = "Sliced"
    elif sprite:
        c["preserveAspect"] = aspect
    if color:
        c["color"] = color
    return c


def text(s, size, color="#FFFFFF", outline=INK, align="MiddleCenter", least=24, wrap=False):
    """Best fit down to the least size; one line unless `wrap`, so that a long number shrinks, never breaks."""
    c = {"type": "Text", "text": s, "font": FONT, "fontSize": size, "alignment": align, "color": color,
         "resizeTextForBestFit": True, "resizeTextMinSize": least, "resizeTextMaxSize": size,
         "horizontalOverflow": "Wrap" if wrap else "Overflow", "raycastTarget": False}
    if outline:
        c.update({"outlineWidth": 0.085, "outlineColor": outline, "shadowOffset": [0, -0.06],
                  "shadowColor": outline + "80"})
    return c


def label(name, s, pos, size, font_size, id=None, **kw):
    return node(name, rect(pos, size), [text(s, font_size, **kw)], id=id)


def picture(name, sprite, pos, size, id=None, active=True, color=None):
    return node(name, rect(pos, size), [image(sprite, color=color)], id=id, active=active)


def button(name, sprite, pos, size, caption=None, icon=None, id=None, font_size=56, extra=(), children=(),
           caption_id=None, sliced=True, active=True):
    """A push button that gives way under the finger (ButtonEffect) and clicks."""
    kids = []
    w, h = size
    if icon:
        icon_size = min(h - 36, 110)
        x = -w / 2 + icon_size / 2 + 34 if caption else 0
        kids.append(picture("Icon", icon, (x, 4), (icon_size, icon_size)))
    if caption is not None:
        cx = (icon_size / 2 + 10) if icon else 0
        cw = w - (icon_size + 60 if icon else 40)
        kids.append(label("Label", caption, (cx, 4), (cw, h - 30), font_size, id=caption_id))
    kids.extend(children)
    comps = [{"type": "PressFeedback"}, image(sprite, sliced=sliced, raycast=True), {"type": "Button"},
             {"type": "ButtonEffect", "hoverScale": 0.92, "duration": 0.2}]
    comps.extend(extra)
    return node(name, rect(pos, size), comps, kids, id=id, active=active)


def close_button(pos, id):
    return button("Close", "UI/Button/Close", pos, (110, 110), id=id, sliced=False)


def ribbon(title, width=640, y=0, color="Orange"):
    return node("Ribbon", rect((0, y), (width, 150)), [image(f"UI/Ribbon/{color}", sliced=True)],
                [label("Title", title, (0, 12), (width - 200, 100), 64)])


def popup(kind, fields, panel_size, title, body, ribbon_color="Orange", close_id=None, extra_children=(),
          dim=True, opening="Scale", over=()):
    """A popup template: a dimmed backdrop that takes taps, and a panel that scales in and the whole fades out."""
    w, h = panel_size
    panel_kids = [ribbon(title, min(w - 80, 680), h / 2 - 10, ribbon_color)] if title else []
    panel_kids += body
    if close_id:
        panel_kids.append(close_button((w / 2 - 30, h / 2 - 30), close_id))
    panel = node("Panel", rect((0, 0), panel_size), [image("UI/Panel/Popup", sliced=True, raycast=True)],
                 panel_kids, id="panel")
    content = node("Content", rect((0, 0), (0, 0), (0, 0), (1, 1)), [], list(extra_children) + [panel] + list(over),
                   id="content")
    kids = []
    if dim:
        kids.append(node("Dim", stretch(), [image("UI/White", sliced=False, color=DIM, raycast=True, aspect=False)]))
    kids.append(content)
    comps = [{"type": "CanvasGroup"},
             {"type": "UITransition", "contentUI": {"ref": "content"},
              "_openingTweenSettings": {"transition": opening, "time": 0.3, "useEase": True, "ease": "OutBack",
                                        "initScale": 0.6},
              "_closingTweenSettings": {"transition": "Fade", "time": 0.18}},
             dict({"type": kind}, **fields)]
    return {"objects": [node(kind, stretch(), comps, kids)]}


def ref(id):
    return {"ref": id}
