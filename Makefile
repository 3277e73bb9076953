# make play: install what is missing, build, start the game.
# make test: install what is missing, build, run every test.
PRESET ?= ci
BUILD  := build/$(PRESET)
JOBS   ?= $(shell nproc)

.PHONY: deps configure build play test bench fuzz clean

deps:
	@bash scripts/install-deps

$(BUILD)/build.ninja: | deps
	cmake --preset $(PRESET)

configure: $(BUILD)/build.ninja

build: deps configure
	cmake --build $(BUILD) -j $(JOBS)

play: deps configure
	cmake --build $(BUILD) -j $(JOBS) --target wispfell
	$(BUILD)/app/wispfell $(ARGS)

test: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --timeout 300

# Runs every benchmark, then prints one table of each case against its baseline.
bench: build
	@python3 bench/summary.py $(BUILD) --cold-start

# Builds the fuzz targets with clang and runs each for FUZZ_SECONDS.
FUZZ_SECONDS ?= 30
fuzz:
	@bash scripts/install-deps --fuzz
	CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DWF_FUZZ=ON -DWF_TESTS=OFF -DWF_BENCH=OFF
	cmake --build build/fuzz -j $(JOBS) --target $$(cd tests/fuzz && ls *.cpp | sed 's/^/fuzz_/; s/\.cpp$$//')
	@for f in build/fuzz/tests/fuzz/fuzz_*; do n=$${f##*/fuzz_}; echo "== $$f"; \
	  mkdir -p build/fuzz/corpus/$$n build/fuzz/artifacts/$$n/; \
	  seeds=; [ -d tests/fuzz/corpus/$$n ] && seeds=tests/fuzz/corpus/$$n; \
	  $$f -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=build/fuzz/artifacts/$$n/ \
	    build/fuzz/corpus/$$n $$seeds || exit 1; done

clean:
	rm -rf build
