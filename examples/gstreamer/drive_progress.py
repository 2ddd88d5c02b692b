#!/usr/bin/env python3
"""Drives mirqtransition's progress from Python.

Two test pictures go through a transition into an MJPEG .avi file while a control source moves
the element's progress from 0 to 100 over the run, in stream time, as an application would
drive a transition from a fader. Run it with GST_PLUGIN_PATH naming the folder of libgstmirq.so.
"""
import argparse
import sys

import gi

gi.require_version("Gst", "1.0")
gi.require_version("GstController", "1.0")
from gi.repository import Gst, GstController  # noqa: E402

FPS = 25


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("library", help="the effect library folder")
    parser.add_argument("effect", help="an effect of the library, e.g. effect/Demo/PagePeel.MIRQ")
    parser.add_argument("out", help="the .avi file to write")
    parser.add_argument("--frames", type=int, default=50)
    args = parser.parse_args()

    Gst.init(None)
    caps = f"video/x-raw,width=640,height=360,framerate={FPS}/1"
    pipeline = Gst.parse_launch(
        "mirqtransition name=mix ! videoconvert ! jpegenc ! avimux ! filesink name=file "
        f"videotestsrc pattern=smpte num-buffers={args.frames} ! {caps} ! mix.sink_0 "
        f"videotestsrc pattern=ball num-buffers={args.frames} ! {caps} ! mix.sink_1")
    mix = pipeline.get_by_name("mix")
    mix.set_property("library", args.library)
    mix.set_property("effect", args.effect)
    pipeline.get_by_name("file").set_property("location", args.out)

    # Control values 0..1 span the property's 0..100; the last frame is at 100.
    fader = GstController.InterpolationControlSource()
    fader.set_property("mode", GstController.InterpolationMode.LINEAR)
    fader.set(0, 0.0)
    fader.set((args.frames - 1) * Gst.SECOND // FPS, 1.0)
    mix.add_control_binding(GstController.DirectControlBinding.new(mix, "progress", fader))

    pipeline.set_state(Gst.State.PLAYING)
    message = pipeline.get_bus().timed_pop_filtered(Gst.CLOCK_TIME_NONE,
                                                    Gst.MessageType.EOS | Gst.MessageType.ERROR)
    pipeline.set_state(Gst.State.NULL)
    if message.type == Gst.MessageType.ERROR:
        error, _ = message.parse_error()
        print(f"drive_progress: {error.message}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
