// Registers the framework's UI, sound, effect and view types, so that scenes and templates can name them and
// their event lists can call their operations.
#pragma once

void RegisterFrameworkUiTypes();
