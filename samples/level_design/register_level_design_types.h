// Makes the level generator and the design components known by name to scenes and templates.
#pragma once

void RegisterLevelDesignTypes();
