"""Ending the helper processes a session starts."""
import subprocess


def stop(process, grace=5):
    """Asks the process to end, and kills it when it has not ended after the grace in seconds."""
    process.terminate()
    try:
        process.wait(grace)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
