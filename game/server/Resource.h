// Resource, window, timer and message ids of TarvekGame.exe (also read by its .rc script).
#pragma once

#define IDR_STARTGAME 101  // registration script of the class StartGame
#define IDR_MAINFRAME 102  // the main frame's resources: title string

// The program's own sounds of the four special cards (CVelmotApp::PlayOwnWave).
#define IDW_HEARTACE 210
#define IDW_PIG 211
#define IDW_SHEEP 212
#define IDW_TRANSFORMER 213

// From the join-team question to the main frame.
#include "../window/JoinTeamMessage.h"
