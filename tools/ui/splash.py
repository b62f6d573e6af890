"""The first scene: the loading screen over the game scene's background load."""
from ui_kit import *


def splash_scene():
    bar = node("Bar", rect((0, -620), (760, 64)), [image("UI/Bar/Track", sliced=True)], [
        node("Fill", rect((0, 0), (740, 46)), [dict(image("UI/Bar/Fill", sliced=False, aspect=False),
                                                    imageType="Filled", fillMethod="Horizontal", fillAmount=0)],
             id="fill")])
    panel = node("LoadingPanel", stretch(), [], [
        node("Frame", rect((0, 0), (1080, 1920)), [], [
            picture("Art", "UI/Splash/Art", (0, 60), (900, 900)),
            picture("Logo", "UI/Logo", (0, 620), (760, 300)),
            bar,
            label("Loading", "Loading...", (0, -720), (600, 90), 56, id="text"),
        ])], id="panel")
    canvas = node("Canvas", stretch(), [
        {"type": "Canvas"},
        {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "screenMatchMode": "MatchWidthOrHeight",
         "matchWidthOrHeight": 0},
        {"type": "SplashManager", "_loadingFill": ref("fill"), "_loadingText": ref("text"),
         "_loadingPopup": ref("panel"), "_canvasScaler": ref("canvas")},
    ], [node("Background", stretch(), [image("UI/Splash/Background", sliced=False, aspect=False)]), panel],
        id="canvas")
    camera = node("Main Camera", {"position": [0, 0, -50]},
                  [{"type": "Camera", "orthographicSize": 13, "backgroundColor": "#8FD3FF"}])
    camera["tag"] = "MainCamera"
    return {"objects": [
        node("Main", {"position": [0, 0, 0]}, [{"type": "Main"}, {"type": "EventBus"}, {"type": "SaveManager"}]),
        {"name": "NeravSDK", "extends": "Templates/NeravSDK"},
        node("Global", {"position": [0, 0, 0]}, [{"type": "GlobalManager"}]),
        camera,
        node("EventSystem", {"position": [0, 0, 0]}, [{"type": "EventSystem"}]),
        canvas,
    ]}
