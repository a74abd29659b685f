// Lanternquill, the program: start-up with the game's scenes.
#include "cmd/desktop/game_scenes.h"
#include "internal/desktopapp/startup.h"

int main(int argc, char** argv) { return lq::desktopapp::Main(argc, argv, lq::desktop::GameScenes); }
