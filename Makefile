# Front door over the CMake presets; all build logic lives in CMake.
JOBS ?= $(shell nproc)
# Extra configure arguments, e.g. CMAKE_ARGS=-DCMAKE_COMPILE_WARNING_AS_ERROR=ON (as CI does).
CMAKE_ARGS ?=

.PHONY: deps build app run test test-asan fuzz bench package format clean

# Every package the build, the tests and the tools use; `scripts/deps.sh GROUP...` for fewer.
deps:
	@scripts/deps.sh

# The application alone, as a packager builds it: Qt and a compiler.
app:
	@scripts/deps.sh runtime build
	cmake --preset app $(CMAKE_ARGS)
	cmake --build --preset app -j $(JOBS)

run: app
	./build/app/app/gaseos

# Everything: the application, the tests, the benchmarks.
build:
	@scripts/deps.sh runtime build test
	cmake --preset release $(CMAKE_ARGS)
	cmake --build --preset release -j $(JOBS)

test: build
	ctest --preset release -j $(JOBS)
	$(MAKE) --no-print-directory fuzz FUZZ_RUNS=1000000

# Seeded libFuzzer runs of the parsers, the number writer and the solvers.
FUZZ_RUNS ?= 10000000
fuzz:
	@scripts/deps.sh build test
	cmake --preset fuzz -DGASEOS_FUZZ_RUNS=$(FUZZ_RUNS)
	cmake --build --preset fuzz -j $(JOBS)
	ctest --preset fuzz -j $(JOBS)

test-asan:
	@scripts/deps.sh runtime build test
	cmake --preset asan $(CMAKE_ARGS)
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# Figures as JSON in build/release (bench.json, window-bench.json, startup.json, process.json,
# memory.json), then the table against bench/targets.txt.
bench: build
	cmake --build --preset release --target bench-report

# The source and binary Debian packages, by dpkg-buildpackage from debian/, in build/package/;
# the package's own build runs the tests that need no display. Dated by debian/changelog unless
# SOURCE_DATE_EPOCH says otherwise, so the same tree always packages to the same bytes.
package:
	@scripts/deps.sh build test
	packaging/build_packages.sh build/package -j$(JOBS)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
