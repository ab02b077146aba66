package com.pelvo.overseas.ad.api.template;

import com.busgame.standins.Journal;

/** How a template view looks; the builder without setters gives the SDK's defaults. */
public final class TemplateAdViewAttributes {
    private TemplateAdViewAttributes() {}

    @Override
    public String toString() {
        return "TemplateAdViewAttributes(default)";
    }

    public static final class Builder {
        public Builder() {
            Journal.call("TemplateAdViewAttributes.Builder");
        }

        public TemplateAdViewAttributes build() {
            Journal.call("TemplateAdViewAttributes.Builder.build");
            return new TemplateAdViewAttributes();
        }
    }
}
