# Lanternquill: the two commands of the README, and their helpers.
#   make test    install what is missing, configure, build, run every test
#   make bench   build and run the Google Benchmark programs
#   make fuzz    run the fuzz targets with libFuzzer (TARGET=name, SECONDS=n; default all, 60 s each)
#   make asan    build the asan preset and run every test under the address and UB sanitizers
#   make tsan    build the tsan preset and run every test under the thread sanitizer
#   make run     build and open the game (a private X server when there is no display)
#   make demo    build and open the engine demo (a private X server when there is no display)
PRESET ?= release
BUILD  := build/$(PRESET)
JOBS   ?= $(shell nproc)

.PHONY: deps configure build test bench run demo fuzz asan tsan clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	cmake --preset $(PRESET)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	@bash scripts/run-tests.sh $(BUILD) $(JOBS)

bench: build
	@bash scripts/run-benches.sh $(BUILD)

fuzz: deps
	@JOBS=$(JOBS) bash scripts/fuzz.sh $(or $(TARGET),all) $(or $(SECONDS),60)

asan tsan: deps
	@bash scripts/run-sanitized.sh $@ $(JOBS)

run: configure
	cmake --build $(BUILD) -j $(JOBS) --target lanternquill
	@if [ -n "$$DISPLAY" ]; then $(BUILD)/cmd/desktop/lanternquill; \
	else bash scripts/with-display.sh $(BUILD)/cmd/desktop/lanternquill; fi

demo: build
	@if [ -n "$$DISPLAY" ]; then $(BUILD)/tools/demo/engine-demo --frames 600; \
	else bash scripts/with-display.sh $(BUILD)/tools/demo/engine-demo --frames 120; fi

clean:
	rm -rf build
