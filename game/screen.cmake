# The trading screen FrmMain's sources in game/, part of the program library.
target_sources(kivora_program PRIVATE
    FrmMain.cpp
    FrmMainLayout.cpp
    FrmMainLifecycle.cpp
    FrmMainRankScreen.cpp
    FrmMainRanks.cpp
    FrmMainView.cpp
    MarginTopUp.cpp
    ScreenButtons.cpp
)
