# Front door over the CMake presets; all build logic lives in CMake.
JOBS ?= $(shell nproc)

.PHONY: deps build run test test-asan fuzz bench package format clean

deps:
	@scripts/deps.sh

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: build
	./build/release/panel/gaseos

test: build
	QT_QPA_PLATFORM=offscreen ctest --preset release -j $(JOBS)
	$(MAKE) --no-print-directory fuzz FUZZ_RUNS=1000000

# Seeded libFuzzer runs of the parsers, the number writer and the solvers.
FUZZ_RUNS ?= 10000000
fuzz: deps
	cmake --preset fuzz -DGASEOS_FUZZ_RUNS=$(FUZZ_RUNS)
	cmake --build --preset fuzz -j $(JOBS)
	ctest --preset fuzz -j $(JOBS)

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ctest --preset asan -j $(JOBS)

# Figures as JSON in build/release (bench.json, window-bench.json, startup.json, memory.json),
# then the table against bench/targets.txt.
bench: build
	cmake --build --preset release --target bench-report

# Dated by the last commit unless SOURCE_DATE_EPOCH says otherwise, so a commit always packages
# to the same bytes.
package: build
	sde=$${SOURCE_DATE_EPOCH:-$$(git log -1 --format=%ct 2>/dev/null)}; \
	  if [ -n "$$sde" ]; then export SOURCE_DATE_EPOCH=$$sde; fi; \
	  cmake --build --preset release --target package

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
