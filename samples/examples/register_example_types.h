// Makes the example scripts known by name to the examples' scenes and templates.
#pragma once

void RegisterSampleExampleTypes();
