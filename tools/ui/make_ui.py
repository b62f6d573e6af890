"""Writes the canvas templates of the game scene (assets/Templates/UI) and their lists (assets/Data/UI)."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import hud  # noqa: E402
import popups  # noqa: E402
import splash  # noqa: E402

root = sys.argv[1] if len(sys.argv) > 1 else "."
templates = os.path.join(root, "assets/Templates/UI")
lists = os.path.join(root, "assets/Data/UI")
os.makedirs(templates, exist_ok=True)
os.makedirs(lists, exist_ok=True)


def write(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def template(data):
    """A template file is its one root node."""
    return data["objects"][0]


for name, make in popups.ALL.items():
    write(os.path.join(templates, name + ".json"), template(make()))
write(os.path.join(templates, "GameplayUI.json"), template(hud.gameplay_ui()))
write(os.path.join(templates, "CoinIcon.json"), template(hud.coin_icon()))
write(os.path.join(templates, "GameUI.json"), template(hud.game_ui()))
write(os.path.join(lists, "Popups.json"), {"_popups": [{"template": "Templates/UI/" + n} for n in popups.ALL]})
write(os.path.join(lists, "Screens.json"), {"_uiScreens": [{"template": "Templates/UI/GameplayUI"}]})
write(os.path.join(root, "assets/Scenes/Splash.json"), splash.splash_scene())
