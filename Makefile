# Lanternquill: the two commands of the README, and their helpers.
#   make test    install what is missing, configure, build, run every test
#   make bench   build and run the Google Benchmark programs
PRESET ?= release
BUILD  := build/$(PRESET)
JOBS   ?= $(shell nproc)

.PHONY: deps configure build test bench clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	@bash scripts/run-tests.sh $(BUILD) $(JOBS)

bench: build
	@bash scripts/run-benches.sh $(BUILD)

clean:
	rm -rf build
