// Forced into every source the build compiles once for both programs.
// An error "attempt to use poisoned QV_GAME" means such a source now reaches
// a header that differs between the editor's and the game's build: configure
// the build again (cmake), which compiles it once for each program.
#pragma GCC poison QV_GAME
