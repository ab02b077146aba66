# One-command entry points; each installs what is missing, configures and builds first.
PRESET ?= default
JOBS ?= $(shell nproc)
BUILD_DIR := build/$(PRESET)
PLAY_ARGS ?=
FUZZ_SECONDS ?= 60

.PHONY: deps build test play bench fuzz format-check format clean

deps:
	@bash tools/install-deps.sh $(PRESET)

build: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS)

test: build
	ctest --preset $(PRESET) -j $(JOBS)

# In a window when there is a display; headless (virtual clock) when there is none.
play: build
	$(BUILD_DIR)/app/busgame $(if $(DISPLAY),,--headless) $(PLAY_ARGS)

# Every tracked C++ source in the style of .clang-format.
format-check: deps
	@bash tools/check-format.sh

format: deps
	@bash tools/check-format.sh --fix

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# Every libFuzzer target (fuzz/) for FUZZ_SECONDS each, on its own growing corpus; findings go to
# build/fuzz/findings/.
fuzz:
	$(MAKE) build PRESET=fuzz
	bash tools/run-fuzzers.sh build/fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build
