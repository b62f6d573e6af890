"""The popups of the game scene."""
from ui_kit import *

GREEN, GOLD, BLUE = "UI/Button/Green", "UI/Button/Gold", "UI/Button/Blue"


def body_text(s, y, width=720, height=130, size=44):
    return label("Text", s, (0, y), (width, height), size, color=INK, outline=None, wrap=True)


def coin_or_video(kind, title, picture_sprite, line, cost, coin_field, video_field, cost_text="_goldCostText"):
    body = [
        node("Picture", rect((0, 120), (720, 330)), [image("UI/Panel/BoxCream", sliced=True)],
             [picture("Art", picture_sprite, (0, 0), (600, 300))]),
        body_text(line, -110),
        button("CoinButton", GOLD, (-190, -290), (330, 140), str(cost), icon="Icons/Coin", id="coin",
               caption_id="cost", font_size=58),
        button("VideoButton", GREEN, (190, -290), (330, 140), "Free", icon="Icons/Video", id="video", font_size=58),
    ]
    fields = {coin_field: ref("coin"), video_field: ref("video"), "_closeButton": ref("close"),
              cost_text: ref("cost")}
    return popup(kind, fields, (860, 860), title, body, "Purple", close_id="close")


def win_scene_cast():
    """The bus driving off with its guests, and two guests waving it goodbye on each side of the road."""
    guests = [picture(f"Guest{i}", f"Guests/{colour}/idle/0", (x, -78), (58, 100))
              for i, (colour, x) in enumerate([(3, -290), (1, -225), (5, 225), (6, 290)])]
    return [picture("Bus", "Cars/0/Size2/2", (0, 4), (330, 171))] + guests


def win():
    body = [
        label("Complete", "Level complete", (0, 190), (700, 90), 52, color=INK, outline=None, id="complete"),
        node("Picture", rect((0, -10), (720, 300)), [image("UI/Panel/BoxCream", sliced=True)],
             [picture("Art", "Icons/Picture/WinScene", (0, 0), (700, 290)), *win_scene_cast()]),
        button("NextButton", GREEN, (0, -240), (460, 150), "Next level", id="next", font_size=64),
    ]
    over = [picture("Rays", "Fx/Rays", (0, 560), (900, 900)), picture("Trophy", "Fx/Trophy", (0, 560), (440, 440))]
    return popup("WinPopup", {"_btnNextLevel": ref("next"), "_txtComplete": ref("complete")}, (860, 700), "You win!", body, extra_children=over)


def lose():
    body = [
        node("Picture", rect((0, 90), (720, 330)), [image("UI/Panel/BoxCream", sliced=True)],
             [picture("Art", "Icons/Picture/Lose", (0, 0), (600, 300))]),
        body_text("The lot is full. Give it another go!", -140),
        button("ReplayButton", GREEN, (0, -300), (460, 150), "Try again", id="replay", font_size=64),
    ]
    return popup("LosePopup", {"_replayButton": ref("replay")}, (860, 820), "Level failed", body)


def replay():
    body = [
        node("Picture", rect((0, 90), (720, 330)), [image("UI/Panel/BoxCream", sliced=True)],
             [picture("Art", "Icons/Picture/Replay", (0, 0), (600, 300))]),
        body_text("Start this level again from the beginning?", -140),
        button("ReplayButton", GREEN, (0, -300), (460, 150), "Replay", id="replay", font_size=64),
    ]
    return popup("ReplayPopup", {"_replayButton": ref("replay"), "_closeButton": ref("close")}, (860, 820),
                 "Replay?", body, close_id="close")


def unlock():
    body = [
        node("Picture", rect((0, 90), (720, 330)), [image("UI/Panel/BoxCream", sliced=True)],
             [picture("Art", "Icons/Booster/Unlock", (0, 0), (600, 300))]),
        body_text("Watch a short video to open this parking slot", -140),
        button("UnlockButton", GREEN, (0, -300), (460, 150), "Open", icon="Icons/Video", id="unlock", font_size=64),
    ]
    return popup("UnlockParkingPopup", {"_unlockButton": ref("unlock"), "_closeButton": ref("close")},
                 (860, 820), "Extra slot", body, "Purple", close_id="close")


def shop():
    cells = []
    packs = [(3000, 1), (10000, 2), (25000, 3), (60000, 4), (135000, 5), (200000, 6)]
    for i, (coins, n) in enumerate(packs):
        x, y = -300 + 300 * (i % 3), 60 - 400 * (i // 3)
        price_id = f"price{n}"
        cells.append(node(f"Pack{n}", rect((x, y), (280, 380)), [image("UI/Panel/Box", sliced=True)], [
            label("Amount", f"×{coins}", (0, 140), (260, 70), 48, color=INK, outline=None),
            picture("Coins", f"Icons/CoinPack/{n}", (0, 10), (220, 180)),
            button("Buy", GREEN, (0, -125), (240, 100), "", id=f"buy{n}", caption_id=price_id, font_size=46),
        ] , ) )
        cells[-1]["components"].append({"type": "BuyGoldButton", "_pack": f"coin{n}", "_buyButton": ref(f"buy{n}"),
                                        "_txtPrice": ref(price_id)})
    no_ads = node("NoAds", rect((0, 400), (880, 200)), [image("UI/Panel/CardPurple", sliced=True),
                                                         {"type": "RemoveAdsInterButton", "_buyButton": ref("noAdsBuy"),
                                                          "_priceText": ref("noAdsPrice")}], [
        picture("Icon", "Icons/Offer/NoAds", (-350, 0), (150, 150)),
        label("Title", "No ads", (-110, 30), (320, 80), 60),
        label("Forever", "Forever", (-130, -40), (280, 56), 38, color="#FFE45C"),
        button("Buy", GREEN, (270, 0), (260, 110), "", id="noAdsBuy", caption_id="noAdsPrice", font_size=48),
    ], id="noAds")
    body = [no_ads] + cells
    # As large as the HUD's own home of the counter, so that the counter keeps its place on the screen.
    top = node("TopContent", stretch(), [], id="top")
    p = popup("ShopPopup", {"_closeButton": ref("close"), "_topContent": ref("top"),
                            "_removeAdInterButton": ref("noAds")}, (960, 1260), "Shop", body, close_id="close",
              over=[top])
    return p


def offer(kind, title, art, line):
    body = [
        node("Picture", rect((0, 130), (720, 330)), [image("UI/Panel/BoxCream", sliced=True)],
             [picture("Art", art, (0, 0), (600, 300)), node("Sale", rect((290, 120), (150, 150)), [image("UI/Badge/Sale")],
                                    [label("Off", "", (0, 0), (110, 60), 40, id="off")])]),
        node("TimePill", rect((0, -80), (300, 70)), [image("UI/Panel/Pill", sliced=True)], [
            picture("Clock", "Icons/Clock", (-115, 0), (52, 52)),
            label("Time", "23h 59m", (25, 0), (220, 60), 40, id="time")]),
        body_text(line, -175, height=100, size=40),
        label("OldPrice", "$9.99", (-220, -310), (200, 70), 46, id="fake", color="#9AA0B8", outline=None),
        button("BuyButton", GREEN, (80, -310), (380, 140), "$2.99", id="buy", caption_id="price", font_size=60),
    ]
    # The crossed-out line over the reference price.
    body[3]["children"] = [node("Strike", rect((0, 0), (160, 6)), [image("UI/White", color="#D81F36", aspect=False)])]
    return popup(kind, {"_buyButton": ref("buy"), "_closeButton": ref("close"), "_timeText": ref("time"),
                        "_priceText": ref("price"), "_priceFakeText": ref("fake"), "_badgeText": ref("off")},
                 (860, 900), title, body,
                 close_id="close")


def ranking():
    rows = []
    row_ids = []
    for i in range(5):
        rid = f"row{i}"
        row_ids.append(ref(rid))
        rows.append(node(f"Row{i}", rect((0, 240 - 150 * i), (840, 136)), [
            image("UI/Panel/CardWhite", sliced=True),
            {"type": "ContentRankUI", "_nameText": ref(f"name{i}"), "_rankText": ref(f"rank{i}"),
             "_positionText": ref(f"pos{i}"), "carRaceImage": ref(f"car{i}"), "_playerObject": ref(f"me{i}"),
             "laneUnit": 13}], [
            node("Me", rect((0, 0), (840, 136)), [image("UI/Panel/CardGold", sliced=True)], id=f"me{i}"),
            label("Rank", "1", (-370, 0), (70, 80), 54, id=f"rank{i}"),
            label("Name", "Player", (-200, 36), (260, 50), 36, id=f"name{i}", color=INK, outline=None,
                  align="MiddleLeft"),
            node("Lane", rect((20, -24), (520, 56)), [image("UI/Race/Lane", sliced=True)], [
                node("Start", rect((-210, 0), (0, 0)), [], [picture("Car", "Icons/Race/Car/0", (0, 0), (96, 56),
                                                                  id=f"car{i}")])]),
            label("Tickets", "0/30", (350, 0), (130, 60), 40, id=f"pos{i}", color=INK, outline=None),
        ], id=rid))
    body = [
        node("TimePill", rect((0, 400), (320, 74)), [image("UI/Panel/Pill", sliced=True)], [
            picture("Flag", "Icons/Race/Flag", (-120, 0), (56, 56)),
            label("Time", "1d 23h", (25, 0), (230, 64), 42, id="time")]),
        node("Rows", rect((0, 20), (840, 760)), [], rows),
        button("Claim", GREEN, (0, -460), (420, 130), "Claim", id="claim", font_size=60),
        button("Next", BLUE, (0, -460), (420, 130), "Next race", id="nextRace", font_size=56),
    ]
    return popup("RankingPopup", {"_closeButton": ref("close"), "_timeRaceText": ref("time"),
                                  "_nextRaceButton": ref("nextRace"), "_claimRewardButton": ref("claim"),
                                  "_contentRankUIs": row_ids}, (940, 1120), "Race", body, "Purple", close_id="close")


def settings():
    def row(name, y, icon_id, status_id, btn_id, caption):
        return node(name, rect((0, y), (720, 150)), [image("UI/Panel/BoxCream", sliced=True)], [
            picture("Icon", "Icons/Music", (-280, 0), (110, 110), id=icon_id),
            label("Caption", caption, (-60, 0), (300, 80), 50, color=INK, outline=None),
            button("Switch", BLUE, (230, 0), (200, 100), "On", id=btn_id, caption_id=status_id, font_size=46),
        ])
    body = [
        row("Music", 80, "musicImage", "musicStatus", "music", "Music"),
        row("Vibration", -80, "vibrateImage", "vibrateStatus", "vibrate", "Vibration"),
        button("OkButton", GREEN, (0, -235), (360, 120), "OK", id="ok", font_size=60),
        button("Restore", BLUE, (0, -380), (460, 110), "Restore purchases", id="restore", font_size=40,
               active=False),
        node("Secret", rect((-360, 270), (110, 110)), [image("UI/White", color="#FFFFFF00", raycast=True, aspect=False),
                                                       {"type": "Button"}], id="cheat"),
    ]
    fields = {"_closeButton": ref("close"), "_musicButton": ref("music"), "_vibrateButton": ref("vibrate"),
              "_okButton": ref("ok"), "_restorePurchase": ref("restore"), "_cheatGoldButton": ref("cheat"),
              "_vibrationStatusText": ref("vibrateStatus"), "_musicStatusText": ref("musicStatus"),
              "_soundOnSprite": "Icons/Music", "_soundOffSprite": "Icons/MusicOff",
              "_vibrateOnSprite": "Icons/Vibration", "_vibrateOffSprite": "Icons/VibrationOff",
              "_musicImage": ref("musicImage"), "_vibrateImage": ref("vibrateImage"), "_frameParent": ref("panel")}
    return popup("SettingPopup", fields, (860, 668), "Settings", body, close_id="close")


def rating():
    stars, lit, buttons = [], [], []
    for i in range(5):
        stars.append(button(f"Star{i}", "Icons/StarEmpty", (-280 + 140 * i, 0), (124, 124), id=f"star{i}",
                            sliced=False, children=[picture("Lit", "Icons/Star", (0, 0), (124, 124), id=f"lit{i}",
                                                            active=False)]))
        lit.append(ref(f"lit{i}"))
        buttons.append(ref(f"star{i}"))
    body = [body_text("Enjoying Tozzle?\nTell us with a few stars!", 150, height=100, size=40)] + stars + [
        button("RateButton", GREEN, (0, -180), (400, 130), "Rate", id="rate", font_size=62)]
    return popup("RatingPopup", {"_rateButton": ref("rate"), "_closeButton": ref("close"), "_starImages": lit,
                                 "_starButtons": buttons}, (860, 640), "Rate us", body, close_id="close")


def spinner():
    wheel = picture("Wheel", "UI/Spinner", (0, 0), (180, 180), id="wheel")
    p = popup("LoadingAdsPopup", {"_wheel": ref("wheel")}, (0, 0), None, [], opening="Fade")
    content = p["objects"][0]["children"][1]
    content["children"] = [wheel]
    return p


def toast():
    """Over the road between the slots and the lot, where no car waits for a tap."""
    strip = node("Strip", rect((0, -590), (1000, 96), (0.5, 1)), [image("UI/Panel/Toast", sliced=True)],
                 [label("Message", "Not enough gold", (0, 0), (940, 70), 44, id="msg")])
    comps = [{"type": "CanvasGroup", "blocksRaycasts": False},
             {"type": "UITransition", "contentUI": {"ref": "content"},
              "_openingTweenSettings": {"transition": "Fade", "time": 0.15},
              "_closingTweenSettings": {"transition": "Fade", "time": 0.2}},
             {"type": "NotificationAlert", "_msgText": ref("msg"), "isOverlay": True}]
    content = node("Content", stretch(), [], [strip], id="content")
    return {"objects": [node("NotificationAlert", stretch(), comps, [content])]}


def update_notice():
    body = [
        node("Picture", rect((0, 90), (720, 330)), [image("UI/Panel/BoxCream", sliced=True)],
             [picture("Art", "Icons/Picture/Update", (0, 0), (600, 300))]),
        body_text("A new version of Tozzle is ready", -140),
        button("UpdateButton", GREEN, (0, -300), (460, 150), "Update", id="update", font_size=64),
    ]
    return popup("UpdateVersionPopup", {"_btnUpdate": ref("update"), "_btnClose": ref("close")}, (860, 820),
                 "New version", body, close_id="close")


def loading_bar():
    bar = node("Bar", rect((0, -40), (700, 64)), [image("UI/Bar/Track", sliced=True)], [
        node("Fill", rect((0, 0), (680, 46)), [dict(image("UI/Bar/Fill", aspect=False), imageType="Filled",
                                                    fillMethod="Horizontal", fillAmount=0)], id="fill")])
    p = popup("LoadingPopup", {"_loadingImage": ref("fill")}, (820, 360), "Loading", [bar], opening="Fade")
    return p


def scene_cover():
    p = popup("TransitionScenePopup", {}, (0, 0), None, [], opening="Fade")
    p["objects"][0]["children"][1]["children"] = [picture("Logo", "UI/Logo", (0, 0), (760, 300))]
    p["objects"][0]["children"][0]["components"][0]["color"] = "#141838FF"
    return p


ALL = {
    "WinPopup": win, "LosePopup": lose, "ReplayPopup": replay, "UnlockParkingPopup": unlock,
    "ContinuePopup": lambda: coin_or_video("ContinuePopup", "Out of space", "Icons/Booster/Unlock",
                                           "Open one more slot\nand keep playing", 2000, "_useGoldButton",
                                           "_watchAdButton"),
    "ShuffleCarPopup": lambda: coin_or_video("ShuffleCarPopup", "Shuffle cars", "Icons/Booster/Shuffle",
                                             "Mix up the colours\nof the cars in the lot", 1000,
                                             "_shuffleCoinButton", "_shuffleAdsButton"),
    "SortGuestPopup": lambda: coin_or_video("SortGuestPopup", "Sort guests", "Icons/Booster/Sort",
                                            "Line up the queue to match\nyour parked cars", 1500, "_sortCoinButton",
                                            "_sortAdsButton"),
    "VipParkingPopup": lambda: coin_or_video("VipParkingPopup", "VIP slot", "Icons/Booster/Vip",
                                             "Send any car to the VIP slot", 2000, "_coinShuffleButton",
                                             "_adsShuffleButton"),
    "ShopPopup": shop,
    "RemoveAdsPopup": lambda: offer("RemoveAdsPopup", "No ads", "Icons/OfferPicture/NoAds",
                                    "Play without ads, forever,\nplus 9000 coins"),
    "SupperGoldPopup": lambda: offer("SupperGoldPopup", "Coin deal", "Icons/OfferPicture/Coins",
                                     "50000 coins at a special price"),
    "ParkingSpacePopup": lambda: offer("ParkingSpacePopup", "Extra slot", "Icons/OfferPicture/ExtraSlot",
                                       "One more parking slot in every level,\nplus 9000 coins"),
    "RankingPopup": ranking, "SettingPopup": settings, "RatingPopup": rating, "LoadingAdsPopup": spinner,
    "UpdateVersionPopup": update_notice, "LoadingPopup": loading_bar, "TransitionScenePopup": scene_cover,
    "NotificationAlert": toast,
}
