#pragma once

#include <string_view>

namespace Platform::Testing {

// Disk faults on demand for the durable store: while one lives it is SQLite's default file
// system, passing every call to the one it replaced except the write or sync it was told to
// fail, which answers an I/O error (or a full disk) as a failing disk would. Counting starts
// when a fault is armed; the fault fires once, on the Nth call after that.
//
//   Testing::FaultyVfs vfs;
//   vfs.FailWrite(1);                         // the next write of any file fails
//   EXPECT_FALSE(repository.Save(track));
//
// One at a time; tests only.
class FaultyVfs {
 public:
  enum class Fault { IoError, DiskFull };

  FaultyVfs();
  ~FaultyVfs();
  FaultyVfs(const FaultyVfs&) = delete;
  FaultyVfs& operator=(const FaultyVfs&) = delete;

  void FailWrite(int nth, Fault fault = Fault::IoError);
  void FailSync(int nth);
  // Fails every write and sync from now on, as a disk that went away.
  void FailAll();
  void Heal();

  int Writes() const;
  int Syncs() const;
  // Whether an armed fault has fired.
  bool Fired() const;
};

}  // namespace Platform::Testing
