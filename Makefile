# Two commands: `make run` opens the game, `make test` builds and runs every test.
JOBS ?= $(shell nproc)
PRESET ?= default
BUILD := build/$(PRESET)

.PHONY: run test build configure setup asan tsan check clean soak fuzz web serve-web test-web

setup:
	@scripts/setup

configure: setup
	@test -f $(BUILD)/build.ninja || cmake --preset $(PRESET)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/src/moocafe

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

check: build
	$(BUILD)/src/moocafe --check

# Random play: `make soak SEED=N TAPS=M` (PRESET=asan under the sanitizers). The played script
# lands in build/PRESET/soak/ and replays with --script.
SEED ?= 1
TAPS ?= 5000
soak: configure
	cmake --build $(BUILD) -j $(JOBS) --target moocafe
	$(BUILD)/src/moocafe --headless --soak $(TAPS) --seed $(SEED) --soak-script $(BUILD)/soak/soak-$(SEED).play

# Each fuzz target for SECONDS (clang, built in the asan preset): `make fuzz SECONDS=S`.
SECONDS ?= 60
fuzz: setup
	scripts/fuzz $(SECONDS)

asan:
	$(MAKE) test PRESET=asan

tsan:
	$(MAKE) test PRESET=tsan

clean:
	rm -rf build

# The browser build into build/web/ (installs emscripten and builds its libraries once, see
# scripts/setup-web), a local server for it, and the browser tests.
web:
	@prefix="$$(scripts/setup --web | tail -n 1)" && MOOCAFE_WEB_PREFIX="$$prefix" cmake --preset web >/dev/null
	cmake --build build/web-cmake -j $(JOBS)

serve-web: web
	scripts/serve-web build/web

test-web: web
	node --test --test-concurrency=1 tests/web/
