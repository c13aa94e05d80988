# Two commands: `make run` opens the game, `make test` builds and runs every test.
JOBS ?= $(shell nproc)
PRESET ?= default
BUILD := build/$(PRESET)

.PHONY: run test build configure setup asan tsan check clean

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

asan:
	$(MAKE) test PRESET=asan

tsan:
	$(MAKE) test PRESET=tsan

clean:
	rm -rf build
