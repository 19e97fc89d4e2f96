package android.content;

/** The application's environment. The native side names this type in a signature, and asks nothing of it. */
public class Context {}
