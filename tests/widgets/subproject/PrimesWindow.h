// A window whose worker thread finds the first 1,000 primes while the window shows them as they come,
// with a bar of the progress and a Cancel button. The worker hands each result over whole through a
// queue under a lock, and one message posted to the window announces the results that wait. At most
// 200 results wait and at most one message is in flight, so that what the user does meanwhile
// (Alt+F4, a drag of the size grip) waits behind no more than that. The test run compiles this file
// with the guide's snippets and runs the window (tests/widgets/GuidePrimesTest.cpp).
#pragma once

#include "Widgets.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Primes {

using namespace Jov;

// A result: made by the worker, then handed over whole.
struct Prime {
    int    n = 0;        // 1 for the first prime
    int    value = 0;
    String note;         // "twin of 3" for 5
};

class PrimesWindow : public TopWindow {
public:
    static constexpr int  COUNT = 1000;
    // The worker waits while this many results wait for the window.
    static constexpr int  MAX_WAITING = 200;
    // Results wait. The numbers from WM_APP on are the program's own.
    static constexpr UINT WM_RESULTS = WM_APP;

    ArrayCtrl         list;
    ProgressIndicator progress;
    Button            cancel;
    StatusBar         status;

    PrimesWindow()
    {
        SetTitle("Primes").SetSizeable();
        SetRect(0, 0, 400, 300);
        AddFrame(status);
        list.AddColumn("#", 1);
        list.AddColumn("Prime", 2);
        list.AddColumn("Note", 3);
        // No layout: each control is placed by its distances from the window's edges.
        list.StretchHorz(8, 8).StretchVert(8, 44);
        progress.StretchHorz(8, 100).PlaceBottom(12, 16);
        cancel.PlaceRight(8, 84).PlaceBottom(8, 24);
        cancel.SetLabel("Cancel");
        cancel.OnAction = MakeCallback(this, &PrimesWindow::Cancel);
        AddChild(&list);
        AddChild(&progress);
        AddChild(&cancel);
    }

    // The worker must have ended before the members it uses go.
    ~PrimesWindow() override
    {
        Stop();
        if (worker.joinable())
            worker.join();
    }

    // Starts the worker. The window must be open: the worker posts to it.
    void Start()
    {
        window = GetHWND();
        working = true;
        worker = std::thread(&PrimesWindow::Work, this);
    }

    bool IsWorking()
    {
        std::lock_guard<std::mutex> hold(lock);
        return working;
    }

    // Stops the worker and drops the results that wait: a message still in flight finds none.
    void Cancel()
    {
        Stop();
        cancel.Disable();
        status.Set(Format("Cancelled at %d of %d", list.GetCount(), COUNT));
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_RESULTS)
            return TopWindow::WindowProc(message, wParam, lParam);
        ShowResults();
        return 0;
    }

private:
    std::thread             worker;
    std::mutex              lock;
    std::condition_variable room;               // the worker waits here while MAX_WAITING wait
    std::deque<Prime>       waiting;            // under lock, oldest first
    bool                    stopping = false;   // under lock
    bool                    working = false;    // under lock
    HWND                    window = nullptr;

    static bool IsPrime(int value)
    {
        for (int d = 2; d * d <= value; d++)
            if (value % d == 0)
                return false;
        return value >= 2;
    }

    // Runs on the worker: the standard library and Strings of its own, and of the window only its
    // handle, to post to.
    void Work()
    {
        int n = 0;
        for (int value = 2; n < COUNT; value++) {
            if (!IsPrime(value))
                continue;
            Prime p;
            p.n = ++n;
            p.value = value;
            if (IsPrime(value - 2))
                p.note << "twin of " << (value - 2);
            std::unique_lock<std::mutex> hold(lock);
            room.wait(hold, [this] { return stopping || int(waiting.size()) < MAX_WAITING; });
            if (stopping)
                break;
            waiting.push_back(std::move(p));
            // The first result to wait posts the message; the window takes it with those after it.
            if (waiting.size() == 1 && !PostMessageW(window, WM_RESULTS, 0, 0))
                break;   // the window is gone
        }
        std::lock_guard<std::mutex> hold(lock);
        working = false;
    }

    void Stop()
    {
        {
            std::lock_guard<std::mutex> hold(lock);
            stopping = true;
            waiting.clear();
        }
        room.notify_one();
    }

    // Takes every result that waits, which makes room for the worker, and shows them.
    void ShowResults()
    {
        std::deque<Prime> taken;
        {
            std::lock_guard<std::mutex> hold(lock);
            taken.swap(waiting);
        }
        room.notify_one();
        if (taken.empty())
            return;
        for (const Prime& p : taken)
            list.Add(p.n, p.value, p.note);
        int n = taken.back().n;
        progress.SetProgress(n, COUNT);
        status.Set(Format("%d of %d primes", n, COUNT));
        if (n == COUNT)
            cancel.Disable();
    }
};

}
