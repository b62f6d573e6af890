"""The HUD screen and the game scene's UI root."""
from ui_kit import *


def top(x, y):
    """A point given from the top-left corner of the canvas, as a position under a top-left anchor."""
    return (x, -y)


def tl(name, pos, size, comps, kids=(), id=None):
    """Placed by its centre on the 1080-wide reference, held to the nearest side: left third to the left edge,
    right third to the right edge, the middle to the centre, so that wider screens spread the HUD out."""
    x, y = pos
    if x < 360:
        anchor, ax = (0, 1), x
    elif x > 720:
        anchor, ax = (1, 1), x - 1080
    else:
        anchor, ax = (0.5, 1), x - 540
    return node(name, rect((ax, -y), size, anchor), comps, kids, id=id)


def hud_button(name, icon, pos, id):
    # A larger touch area than the picture: the button is 120 x 120, the picture 100 x 100.
    return tl(name, pos, (120, 120), [{"type": "PressFeedback"}, image(None, color="#FFFFFF00", raycast=True, aspect=False), {"type": "Button"},
                                      {"type": "ButtonEffect", "hoverScale": 0.9, "duration": 0.2}],
              [node("Face", rect((0, 0), (100, 100)), [image("UI/Button/Blue", sliced=True)],
                    [picture("Icon", icon, (0, 2), (66, 66))])], id=id)


def offer_button(name, icon, pos, pack_id):
    return tl(name, pos, (124, 146), [{"type": "PressFeedback"}, image(None, color="#FFFFFF00", raycast=True, aspect=False), {"type": "Button"},
                                      {"type": "ButtonEffect", "hoverScale": 0.9, "duration": 0.2},
                                      {"type": "ButtonPack", "_btnClick": ref(pack_id), "_txtTime": ref(pack_id + "T")}],
              [picture("Icon", icon, (0, 14), (114, 114)),
               node("Pill", rect((0, -50), (124, 44)), [image("UI/Panel/Pill", sliced=True)],
                    [label("Time", "23h 59m", (0, 0), (116, 40), 28, id=pack_id + "T")])], id=pack_id)


def bottom_button(name, icon, caption, x, id, sprite="UI/Button/Blue"):
    """The bottom row keeps its spacing about the centre of the screen."""
    return node(name, rect((x - 540, 92), (190, 120), (0.5, 0)), [{"type": "PressFeedback"}, image(sprite, sliced=True, raycast=True), {"type": "Button"},
                                                           {"type": "ButtonEffect", "hoverScale": 0.9,
                                                            "duration": 0.2}],
                [picture("Icon", icon, (0, 14), (76, 76)), label("Label", caption, (0, -36), (170, 44), 32)], id=id)


def gameplay_ui():
    # The coin and the plus stand over the two ends of the pill; the coin keeps clear of the gatehouse roof.
    # The balance is shown whole: up to seven digits at the least size of every text, and below it only so
    # that the largest balance a player can hold, ten digits, still fits between the coin and the plus.
    coin = tl("Coins", (942, 68), (244, 80), [{"type": "CoinUI", "_coinText": ref("coinText"),
                                               "_coinRoot": ref("coinIcon"), "_addCoinButton": ref("coinPlus")}], [
        node("Pill", rect((0, 0), (196, 64)), [image("UI/Panel/Counter", sliced=True)]),
        picture("Coin", "Icons/Coin", (-86, 0), (72, 72), id="coinIcon"),
        label("Amount", "0", (6, 0), (112, 52), 40, id="coinText", color=INK, outline=None, least=18),
        button("Plus", "Icons/CoinPlus", (92, 0), (58, 58), id="coinPlus", sliced=False),
    ], id="coin")
    coin_home = tl("CoinHome", (0, 0), (0, 0), [], [coin], id="coinHome")
    coin_home["transform"] = stretch()
    level = tl("Level", (540, 68), (270, 88), [image("UI/Panel/Level", sliced=True)],
               [label("Label", "Level 1", (0, 2), (250, 72), 50, id="level")])
    special = node("Boosters", rect((0, 0), (0, 0), (0, 0), (1, 0), pivot=(0.5, 0)), [], [
        bottom_button("Vip", "Icons/Vip", "VIP", 425, "vip"),
        bottom_button("Sort", "Icons/Sort", "Sort", 655, "sort"),
        bottom_button("Shuffle", "Icons/Shuffle", "Shuffle", 885, "shuffle"),
    ], id="special")
    kids = [
        hud_button("Settings", "Icons/Settings", (70, 68), "settings"),
        hud_button("Replay", "Icons/Replay", (186, 68), "replay"),
        level,
        offer_button("ExtraSlot", "Icons/Offer/ExtraSlot", (70, 205), "parking"),
        offer_button("NoAds", "Icons/Offer/NoAds", (190, 205), "noAds"),
        offer_button("CoinOffer", "Icons/Offer/CoinOffer", (890, 205), "gold"),
        offer_button("Race", "Icons/Offer/Race", (1010, 205), "race"),
        bottom_button("Shop", "Icons/Shop", "Shop", 195, "shop", "UI/Button/Orange"),
        special,
        coin_home,
    ]
    fields = {"_settingsButton": ref("settings"), "_replayButton": ref("replay"), "_shopButton": ref("shop"),
              "_parkingVipButton": ref("vip"), "_sortGuestButton": ref("sort"), "_ShuffleCarButton": ref("shuffle"),
              "_removeAdsButton": ref("noAds"), "_parkingButton": ref("parking"), "_rankingButton": ref("race"),
              "_superGoldButton": ref("gold"), "_levelTxt": ref("level"), "_coinUI": ref("coin"),
              "_coinParent": ref("coinHome"), "_specialButton": ref("special")}
    return {"objects": [node("GameplayUI", stretch(), [dict({"type": "GameplayUI"}, **fields)], kids)]}


def coin_icon():
    return {"objects": [node("CoinIcon", rect((0, 0), (84, 84)), [image("Fx/Coin")])]}


def game_ui():
    """The UI root of the game scene: canvas, screens, popups, coin burst, and the services that own them."""
    root = node("GameUI", stretch(), [
        {"type": "Canvas", "sortingOrder": 20},
        {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "screenMatchMode": "Expand"},
        {"type": "HUD", "_screenManager": ref("screens"), "_popupManager": ref("popups"), "_canvas": ref("root"),
         "_uiMoveEffect": ref("burst")},
    ], [
        node("Screens", stretch(), [{"type": "ScreenManager", "_listUIPopupSo": {"asset": "Data/UI/Screens"}}],
             id="screens"),
        node("Popups", stretch(), [{"type": "PopupManager", "_listUIPopupSo": {"asset": "Data/UI/Popups"}}],
             id="popups"),
        node("CoinBurst", stretch(), [{"type": "UIMoveEffect", "iconClones": [{"template": "Templates/UI/CoinIcon"}],
                                       "numberOfCoins": 10}], id="burst"),
    ], id="root")
    services = node("UIService", {"position": [0, 0, 0]}, [{"type": "UIManager", "_hud": ref("hud")}])
    root["id"] = "hud"
    services["components"][0]["_hud"] = ref("hud")
    root["components"][2]["_canvas"] = ref("hud")
    race = node("Race", {"position": [0, 0, 0]}, [{"type": "RankingManager", "_carSprites": [
        f"Icons/Race/Car/{i}" for i in range(5)]}])
    glob = node("Global", {"position": [0, 0, 0]}, [{"type": "GlobalManager"}])
    root["children"] += [services, race, glob]
    return {"objects": [root]}
