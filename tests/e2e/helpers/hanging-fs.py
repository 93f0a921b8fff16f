#!/usr/bin/python3
# A folder that does not answer, like a network share whose server has gone
# quiet: the folder itself can be listed, but every look-up of a name in it
# waits until the file `release` (the second argument) exists. Each look-up is
# written to standard output as "lookup <path>", so that a test knows one is
# hanging. Run by Debian's own python3 with its python3-fusepy:
#   hanging-fs.py MOUNTPOINT RELEASE-FILE
import errno
import os
import stat
import sys
import time

import fusepy


class HangingFolder(fusepy.Operations):
    def __init__(self, release):
        self.release = release

    def getattr(self, path, fh=None):
        if path == '/':
            return {'st_mode': stat.S_IFDIR | 0o755, 'st_nlink': 2}
        print('lookup', path, flush=True)
        while not os.path.exists(self.release):
            time.sleep(0.05)
        raise fusepy.FuseOSError(errno.ENOENT)

    def readdir(self, path, fh):
        return ['.', '..']


if __name__ == '__main__':
    mountpoint, release = sys.argv[1], sys.argv[2]
    print('mounting', mountpoint, flush=True)
    fusepy.FUSE(HangingFolder(release), mountpoint, foreground=True, nothreads=False)
