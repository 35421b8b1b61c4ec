#pragma once
// A copy of the whole running game (every saved table, the game state, the calendar, the day's
// tables and the generator), to play one day twice from the same start and compare what each way
// left behind, table by table and byte by byte.
#include <memory>
#include <string>
#include <vector>

class GameSnapshot {
public:
    GameSnapshot();
    ~GameSnapshot();
    GameSnapshot(GameSnapshot &&) noexcept;
    GameSnapshot &operator=(GameSnapshot &&) noexcept;

    // Copies the game as it stands now.
    static GameSnapshot Take();
    // Puts the copy back as the running game.
    void Restore() const;
    // The names of the tables whose bytes differ between two copies; empty when they are the same.
    std::vector<std::string> Differences(const GameSnapshot &other) const;

private:
    struct Tables;
    std::unique_ptr<Tables> tables_;
};
