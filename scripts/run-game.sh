#!/usr/bin/env bash
# Builds the programs and the sample game, and starts the game on it.
#   scripts/run-game.sh [BUILD_ROOT]     (default: ./build)
# Its saves, options and report stay in the sample's folder of the build.
exec "$(dirname "$0")/run-editor.sh" --game "$@"
