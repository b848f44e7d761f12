# Front door over the CMake presets; all build logic lives in CMake.
JOBS ?= $(shell nproc)

.PHONY: deps build run test test-asan bench format clean

deps:
	@scripts/deps.sh

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: build
	./build/release/panel/gaseos

test: build
	QT_QPA_PLATFORM=offscreen ctest --preset release -j $(JOBS)

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ctest --preset asan -j $(JOBS)

bench: build
	./build/release/bench/gaseos-bench --benchmark_out=build/release/bench.json --benchmark_out_format=json

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
