/*
 * Puts a shim in front of SQLite's default file system that passes calls on to the real one,
 * except for the writes and syncs a test has chosen to fail. Open pairs each file with a real one,
 * and later calls find that real file through Real. One static State links the two sides: the
 * FaultyVfs methods arm faults in it, and Write and Sync count, fail and record there. Connections
 * must be opened after the constructor has run, without naming another file system, to pass
 * through the shim.
 */
#include "platform/preferences/testing/FaultyVfs.h"

#include <sqlite3.h>

#include <cstring>
#include <stdexcept>

namespace Platform::Testing {
namespace {

// The state of the one live shim.
struct State {
  sqlite3_vfs vfs{};
  sqlite3_vfs* real = nullptr;
  // One table serves all files opened through the shim.
  sqlite3_io_methods methods{};
  int writes = 0;
  int syncs = 0;
  int failWriteAt = 0;  // 0: no fault armed
  int failSyncAt = 0;
  int writeError = SQLITE_IOERR_WRITE;
  // Fails each write and sync, whatever the counts say, until Heal.
  bool all = false;
  bool fired = false;
  bool live = false;
};

// SQLite keeps pointers to the vfs and methods members, so they live in a static object whose
// address never changes.
State& Shim() {
  static State state;
  return state;
}

// Our file record, followed in the same allocation by the real file system's.
struct File {
  // Must stay the first member: SQLite hands back a pointer to it, and Real casts that pointer to
  // File.
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

// SQLite owns the memory of both records, so nothing is freed here.
int Close(sqlite3_file* file) {
  sqlite3_file* real = Real(file);
  return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
}
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}
// The count runs across all files together, the database and its journals alike. After
// FailWrite(2, Fault::DiskFull) the first write passes, the second returns SQLITE_FULL without
// touching the real file and disarms the fault, and the third passes again.
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  State& state = Shim();
  ++state.writes;
  if (state.all || (state.failWriteAt > 0 && state.writes == state.failWriteAt)) {
    state.fired = true;
    state.failWriteAt = 0;
    return state.all ? SQLITE_IOERR_WRITE : state.writeError;
  }
  return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  return Real(file)->pMethods->xTruncate(Real(file), size);
}
// Works like Write with a count of its own; a failing sync never reaches the real file.
int Sync(sqlite3_file* file, int flags) {
  State& state = Shim();
  ++state.syncs;
  if (state.all || (state.failSyncAt > 0 && state.syncs == state.failSyncAt)) {
    state.fired = true;
    state.failSyncAt = 0;
    return SQLITE_IOERR_FSYNC;
  }
  return Real(file)->pMethods->xSync(Real(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) { return Real(file)->pMethods->xLock(Real(file), level); }
int Unlock(sqlite3_file* file, int level) {
  return Real(file)->pMethods->xUnlock(Real(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* out) {
  return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* argument) {
  return Real(file)->pMethods->xFileControl(Real(file), op, argument);
}
int SectorSize(sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); }
int DeviceCharacteristics(sqlite3_file* file) {
  return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}
// SQLite changes the write-ahead index through this mapped memory, not through Write, so those
// changes are neither counted nor failed.
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
  return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
  return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); }
int ShmUnmap(sqlite3_file* file, int deleteFlag) {
  return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag);
}
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
  return Real(file)->pMethods->xFetch(Real(file), offset, amount, out);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pointer) {
  return Real(file)->pMethods->xUnfetch(Real(file), offset, pointer);
}

// SQLite allocates szOsFile bytes for each file, and the real record begins right behind ours:
// with 8-byte pointers File takes 16 bytes, so the real one starts at offset 16.
int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  State& state = *static_cast<State*>(vfs->pAppData);
  File* ours = reinterpret_cast<File*>(file);
  ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
  ours->base.pMethods = nullptr;
  const int result = state.real->xOpen(state.real, name, ours->real, flags, outFlags);
  // SQLite calls xClose whenever pMethods is set, even after a failed open. Ours is therefore set
  // exactly when the real one is, so that the real file gets its close.
  if (ours->real->pMethods) {
    // The real methods' version decides which of the later entries exist.
    state.methods.iVersion = ours->real->pMethods->iVersion;
    ours->base.pMethods = &state.methods;
  }
  return result;
}
// Deletes and truncations succeed even after FailAll, as only Write and Sync look at the faults.
// The real file system is passed as its own first argument, here and in the calls below, so that
// it finds its own data.
int Delete(sqlite3_vfs* vfs, const char* name, int syncDirectory) {
  sqlite3_vfs* real = static_cast<State*>(vfs->pAppData)->real;
  return real->xDelete(real, name, syncDirectory);
}
int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
  sqlite3_vfs* real = static_cast<State*>(vfs->pAppData)->real;
  return real->xAccess(real, name, flags, out);
}
int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
  sqlite3_vfs* real = static_cast<State*>(vfs->pAppData)->real;
  return real->xFullPathname(real, name, size, out);
}
void* DlOpen(sqlite3_vfs* vfs, const char* name) {
  sqlite3_vfs* real = static_cast<State*>(vfs->pAppData)->real;
  return real->xDlOpen(real, name);
}
void DlError(sqlite3_vfs* vfs, int size, char* out) {
  sqlite3_vfs* real = static_cast<State*>(vfs->pAppData)->real;
  real->xDlError(real, size, out);
}
// Returns a pointer to a function that takes and returns nothing, the form SQLite prescribes for a
// looked-up symbol.
void (*DlSym(sqlite3_vfs* vfs, void* handle, const char* symbol))(void) {
  sqlite3_vfs* real = static_cast<State*>(vfs->pAppData)->real;
  return real->xDlSym(real, handle, symbol);
}
void DlClose(sqlite3_vfs* vfs, void* handle) {
  sqlite3_vfs* real = static_cast<State*>(vfs->pAppData)->real;
  real->xDlClose(real, handle);
}
int Randomness(sqlite3_vfs* vfs, int size, char* out) {
  sqlite3_vfs* real = static_cast<State*>(vfs->pAppData)->real;
  return real->xRandomness(real, size, out);
}
int Sleep(sqlite3_vfs* vfs, int microseconds) {
  sqlite3_vfs* real = static_cast<State*>(vfs->pAppData)->real;
  return real->xSleep(real, microseconds);
}
int CurrentTime(sqlite3_vfs* vfs, double* out) {
  sqlite3_vfs* real = static_cast<State*>(vfs->pAppData)->real;
  return real->xCurrentTime(real, out);
}
// A file system may leave this entry null; 0 then stands for no error number.
int GetLastError(sqlite3_vfs* vfs, int size, char* out) {
  sqlite3_vfs* real = static_cast<State*>(vfs->pAppData)->real;
  return real->xGetLastError ? real->xGetLastError(real, size, out) : 0;
}
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) {
  sqlite3_vfs* real = static_cast<State*>(vfs->pAppData)->real;
  return real->xCurrentTimeInt64(real, out);
}

}  // namespace

FaultyVfs::FaultyVfs() {
  State& state = Shim();
  // Checked before the state is cleared, since clearing it would wipe a shim that SQLite still has
  // in its list.
  if (state.live) throw std::logic_error("one FaultyVfs at a time");
  // Registers the built-in file systems, without which the search below could find none.
  sqlite3_initialize();
  state = State{};
  // Must come before our own registration, or the search would return the shim and its calls would
  // lead back to itself.
  state.real = sqlite3_vfs_find(nullptr);
  if (!state.real) throw std::runtime_error("SQLite has no default file system");
  // The entries follow the member order of sqlite3_io_methods. Open replaces the leading version
  // number with that of the real file.
  state.methods = sqlite3_io_methods{3,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     Fetch,
                                     Unfetch};
  sqlite3_vfs& vfs = state.vfs;
  // Version 2 is the one that adds xCurrentTimeInt64.
  vfs.iVersion = 2;
  // Room for both records that Open lays out; with less, the real file system would write past the
  // end.
  vfs.szOsFile = static_cast<int>(sizeof(File)) + state.real->szOsFile;
  vfs.mxPathname = state.real->mxPathname;
  vfs.zName = "tidewell-faulty";
  vfs.pAppData = &state;
  vfs.xOpen = Open;
  vfs.xDelete = Delete;
  vfs.xAccess = Access;
  vfs.xFullPathname = FullPathname;
  vfs.xDlOpen = DlOpen;
  vfs.xDlError = DlError;
  vfs.xDlSym = DlSym;
  vfs.xDlClose = DlClose;
  vfs.xRandomness = Randomness;
  vfs.xSleep = Sleep;
  vfs.xCurrentTime = CurrentTime;
  vfs.xGetLastError = GetLastError;
  vfs.xCurrentTimeInt64 = CurrentTimeInt64;
  // The 1 makes the shim the default, so code that names no file system gets it too.
  if (sqlite3_vfs_register(&vfs, 1) != SQLITE_OK)
    throw std::runtime_error("the faulty file system could not be registered");
  // Set last, so a constructor that threw does not block the next attempt.
  state.live = true;
}

// Once a default is unregistered, SQLite's choice of the next one is arbitrary, so the real one is
// registered again as the default.
FaultyVfs::~FaultyVfs() {
  State& state = Shim();
  sqlite3_vfs_unregister(&state.vfs);
  sqlite3_vfs_register(state.real, 1);
  state.live = false;
}

// Counts from this call on, beginning at 1: an nth of 1 fails the very next write, and 0 arms
// nothing. A sync fault that is already armed stays armed.
void FaultyVfs::FailWrite(int nth, Fault fault) {
  State& state = Shim();
  state.writes = 0;
  state.failWriteAt = nth;
  state.writeError = fault == Fault::DiskFull ? SQLITE_FULL : SQLITE_IOERR_WRITE;
  state.fired = false;
}

// Has its own count, so it can be armed beside a write fault; both report through the same fired
// flag, which each arming clears.
void FaultyVfs::FailSync(int nth) {
  State& state = Shim();
  state.syncs = 0;
  state.failSyncAt = nth;
  state.fired = false;
}

// Leaves the counts running and any single fault in place.
void FaultyVfs::FailAll() {
  Shim().all = true;
  Shim().fired = false;
}

// Keeps the counts and the fired flag, so a test can still ask about them afterwards.
void FaultyVfs::Heal() {
  State& state = Shim();
  state.all = false;
  state.failWriteAt = 0;
  state.failSyncAt = 0;
}

// Includes the writes that failed, and starts again from 0 with each FailWrite.
int FaultyVfs::Writes() const { return Shim().writes; }
int FaultyVfs::Syncs() const { return Shim().syncs; }
bool FaultyVfs::Fired() const { return Shim().fired; }

}  // namespace Platform::Testing
