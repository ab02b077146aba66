package com.busgame.engine;

import android.app.Activity;

/**
 * The engine's Java player: it exposes the activity that the game runs in. On the desktop the one
 * activity of the process is made when the class is first used.
 */
public final class GamePlayer {
    public static volatile Activity currentActivity = new Activity();

    private GamePlayer() {}
}
