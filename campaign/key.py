#!/usr/bin/python3
"""The key, while the whole program goes through an hour of faults in a minute: it is where the user has put it, and nowhere else.

usage: campaign/key.py BINARIES all|part
"""

import base64
import ctypes
import os
import signal
import subprocess
import sys
import time
from contextlib import ExitStack
from pathlib import Path
from typing import Callable, Iterator

import whole

KEY = "campaign-key-8c1f27d05a"
FORMS = {
    "as it is": KEY.encode(),
    "in wide characters": KEY.encode("utf-16-le"),
    "in wide characters the other way round": KEY.encode("utf-16-be"),
    "in base64": base64.b64encode(KEY.encode())[:-4],
    "in base64 behind \"Bearer \"": base64.b64encode(f"Bearer {KEY}".encode())[12:-4],
    "in hexadecimal": KEY.encode().hex().encode(),
}
FAULTS = [
    {"fault": "status", "code": 401}, {"fault": "status", "code": 403}, {"fault": "status", "code": 500},
    {"fault": "hang"}, {"fault": "reset"}, {"fault": "truncation"}, {"fault": "truncation", "hides_length": True},
    {"fault": "closed_before_first_byte"}, {"fault": "not_http"}, {"fault": "body", "text": ""},
    {"fault": "body", "text": "<html>Sign in</html>"}, {"fault": "garbage"}, {"fault": "wrong_shape"},
    {"fault": "bad_element"}, {"fault": "deep_nesting"}, {"fault": "huge_body"}, {"fault": "huge_body", "packed": True},
    {"fault": "redirect", "location": "https://elsewhere.example/"},
    {"fault": "redirect", "location": "http://kestrune.example/"},
    {"fault": "redirect", "location": "/user/api/v1/status-pages"},
    {"fault": "redirect", "location": "https://user:word@kestrune.example/"},
]
CERTIFICATES = ["expired", "wrong-name", "untrusted"]


def forms_in(content: bytes) -> list[str]:
    return [f"The key stands there {form}." for form, text in FORMS.items() if text in content]


class Places:
    """Where the key must not be, by name, each with what can be read there."""

    def __init__(self, program, display, home: Path, outputs: Path) -> None:
        self._program, self._display, self._home, self._outputs = program, display, home, outputs
        self._process = Path("/proc", str(program.process.pid))
        self._began = time.time()

    def all(self) -> dict[str, Callable[[], bytes]]:
        return {
            "the arguments": lambda: (self._process / "cmdline").read_bytes(),
            "the environment": lambda: (self._process / "environ").read_bytes(),
            "the names of its threads": lambda: b"\n".join(self._of_threads("comm")),
            "the names of its open files": lambda: "\n".join(self._links("fd")).encode(),
            "the names of its memory": lambda: (self._process / "maps").read_bytes(),
            "the window's title": lambda: "\n".join(self._display.titles()).encode(),
            "the window's properties": self._properties,
            "the accessibility tree": lambda: "\n".join(self._program.screen.everything_said()).encode(),
            **{f"the {output.name}": output.read_bytes for output in sorted(self._outputs.iterdir())},
            "the user's files": lambda: b"\n".join(self._files(self._home)),
            "files of all users that are new": lambda: b"\n".join(self._new_files()),
        }

    def _of_threads(self, what: str) -> Iterator[bytes]:
        return (file.read_bytes() for file in self._process.glob(f"task/*/{what}"))

    def _links(self, folder: str) -> Iterator[str]:
        return (os.readlink(link) for link in (self._process / folder).iterdir() if link.is_symlink())

    def _properties(self) -> bytes:
        return subprocess.run(["xprop", "-id", self._program.window()], env=os.environ | {"DISPLAY": self._display.name},
                              capture_output=True, check=True).stdout

    def _files(self, folder: Path, since: float = 0) -> Iterator[bytes]:
        for file in folder.rglob("*"):
            try:
                if file.is_file() and not file.is_symlink() and file.stat().st_mtime >= since:
                    yield str(file).encode() + b"\n" + file.read_bytes()
            except OSError:
                # It has gone, or is not the user's to read.
                continue

    def _new_files(self) -> Iterator[bytes]:
        for folder in ("/var/tmp", "/dev/shm", "/var/crash", "/var/lib/systemd/coredump"):
            yield from self._files(Path(folder), self._began)


def owned_selections(display: str) -> list[str]:
    """The selections of the display that some program offers."""
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XInternAtom.restype = x.XGetSelectionOwner.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    connection = x.XOpenDisplay(display.encode())
    names = ["PRIMARY", "SECONDARY", "CLIPBOARD"]
    owned = [name for name in names if x.XGetSelectionOwner(connection, x.XInternAtom(connection, name.encode(), 0))]
    x.XCloseDisplay(connection)
    return owned


def type_the_key(screen, display) -> list[str]:
    """Types the key into the settings and saves it; returns the selections that were offered with the key in the field."""
    screen.press("Open Settings")
    screen.wait_for_focus("API key")
    display.type_text(KEY)
    for key in ("ctrl+a", "ctrl+c", "ctrl+Insert", "End"):
        display.press_key(key)
    time.sleep(0.5)
    owned = owned_selections(display.name)
    display.press_key("Tab")
    screen.wait_for_focus("Save & Verify")
    display.press_key("Return")
    screen.wait_for("Connected")
    screen.press("Done")
    return owned


def go_through_faults(screen, service, faults: list[dict], certificates: list[str]) -> None:
    def poll() -> None:
        for name in ("Refresh Now", "Retry"):
            if name in [thing.name for thing in screen.things() if thing.role == "push button"]:
                screen.press(name)
                break
        time.sleep(1)

    for fault in faults:
        service.fail(path="", **fault)
        poll()
        service.mend()
        poll()
    for certificate in certificates:
        service.show_certificate(certificate)
        poll()
        service.show_certificate("valid")
        poll()


def monitors(started: ExitStack, session, outputs: Path) -> None:
    """Records both buses, as any program of the user may; secrets cross the bus encrypted."""
    from processes import running
    addresses = {"session bus": session.surroundings["DBUS_SESSION_BUS_ADDRESS"], "accessibility bus": session.accessibility_address()}
    for name, address in addresses.items():
        output = started.enter_context((outputs / name).open("wb"))
        started.enter_context(running("dbus-monitor", "--binary", "--address", address, stdout=output, stderr=subprocess.DEVNULL))


def core_failures(process: subprocess.Popen, home: Path) -> list[str]:
    """Lets the program crash; returns what is left of its memory."""
    limit = next(line for line in Path("/proc", str(process.pid), "limits").read_text(encoding="utf-8").splitlines()
                 if line.startswith("Max core file size"))
    mappings = int(Path("/proc", str(process.pid), "coredump_filter").read_text(encoding="utf-8"), 16)
    failures = [] if limit.split()[4] == "0" else [f"The limit is another: {limit}"]
    if mappings != 0:
        failures.append(f"A core would have the mappings {mappings:x}.")
    process.send_signal(signal.SIGSEGV)
    process.wait(10)
    return failures + [f"It left {file}." for file in home.glob("core*")]


def play(is_part: bool, _: str) -> None:
    import display
    import keyring
    import service
    import session
    from processes import running
    from program import BINARY, Program, surroundings
    service.KEY = KEY
    with ExitStack() as started:
        home = Path(os.environ["LARKSPAN_E2E_WORLD"], "home")
        outputs = Path(os.environ["LARKSPAN_E2E_WORLD"], "outputs")
        home.mkdir()
        outputs.mkdir()
        the_display = started.enter_context(display.display())
        the_service = started.enter_context(service.simulator())
        the_service.reset()
        the_session = started.enter_context(session.session(the_display, home))
        the_keyring = started.enter_context(keyring.keyring(the_session))
        monitors(started, the_session, outputs)
        output = started.enter_context((outputs / "standard output and error").open("wb"))
        process = started.enter_context(running(str(BINARY), env=surroundings(the_session), cwd=home, stdout=output, stderr=output))
        program = Program(process, BINARY, the_session, the_display)

        program.screen.wait_for("API key is missing.")
        whole.report("the clipboard while the key is typed", [f"{name} is offered." for name in type_the_key(program.screen, the_display)])
        program.screen.wait_for_rows(service.NAMES)
        whole.report("the keyring has the key", [] if the_keyring.lookup() == KEY.encode() else ["It has another."])
        faults, certificates = (FAULTS[:1], CERTIFICATES[:1]) if is_part else (FAULTS, CERTIFICATES)
        go_through_faults(program.screen, the_service, faults, certificates)

        places = Places(program, the_display, home, outputs).all()
        for name, read in places.items():
            whole.report(name, forms_in(read()))
        # What finds nothing anywhere must find the key where it is, and have read what was said.
        whole.report("the search finds a key", [] if forms_in(KEY.encode()) else ["It does not."])
        heard = {"session bus": b"org.freedesktop.secrets", "accessibility bus": b"org.a11y.atspi"}
        whole.report("the buses were heard", [f"The {name} was not." for name, text in heard.items()
                                        if text not in (outputs / name).read_bytes()])
        whole.report("the clipboard", [f"{name} is offered." for name in owned_selections(the_display.name)])
        whole.report("a core", core_failures(process, home))
        whole.report("the user's files after a crash", forms_in(places["the user's files"]()))


if __name__ == "__main__":
    sys.exit(whole.main(play))
