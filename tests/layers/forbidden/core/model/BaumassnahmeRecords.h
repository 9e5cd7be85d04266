#pragma once

// Stands for the core header that the allowed includes name.
