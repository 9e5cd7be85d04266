#pragma once

// Stands for the store's header, so that a path to it from another folder resolves.
