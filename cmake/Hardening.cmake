# The hardening a Debian package build gets from dpkg-buildflags with hardening=+bindnow:
# fortified libc calls, stack protector, format checks, full RELRO with immediate binding.
# None of these touches floating point; -ffp-contract=off and the optimisation level stay.
# A distribution's package build brings its own choice of these flags (debian/rules turns this
# off), and a second, fixed copy would override it.
option(GASEOS_HARDENING "Add the project's hardening flags (off where the packager gives them)" ON)
if(NOT GASEOS_HARDENING OR GASEOS_FUZZ OR GASEOS_SANITIZE)
  # The sanitizers check the same calls themselves, and fortified wrappers hide them from ASan.
  return()
endif()

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security -Wdate-time)
# Fortified calls need the optimiser: an unoptimised build would warn on every file.
add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro LINKER:-z,now)
