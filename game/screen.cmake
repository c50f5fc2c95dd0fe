# The trading screen FrmMain's sources in game/, part of the program library.
target_sources(kivora_program PRIVATE
    FrmMain.cpp
    FrmMainLayout.cpp
    FrmMainLifecycle.cpp
    FrmMainView.cpp
    MarginTopUp.cpp
    RankPanelStandIn.cpp
    ScreenButtons.cpp
)
